#pragma once
// The root of a displayed tree. Its content size is the window size; its
// position addresses the lower-left corner; the anchor (centre) is the pivot.

#include "engine/scene/Node.h"

namespace engine {

class Scene : public Node {
  public:
    ENGINE_CREATE_FUNC(Scene)
    Scene();

    /// Sets the content size to the window size and nothing else.
    bool init() override;
};

}  // namespace engine
