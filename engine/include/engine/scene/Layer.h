#pragma once
// A window-sized container node. Its position addresses the lower-left
// corner; the anchor (centre) is the pivot.

#include "engine/scene/Node.h"

namespace engine {

class Layer : public Node {
  public:
    ENGINE_CREATE_FUNC(Layer)
    Layer();

    /// Sets the content size to the window size and nothing else.
    bool init() override;
};

}  // namespace engine
