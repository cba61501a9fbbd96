#pragma once
// A touch painting node whose paint lands only inside a shape picture,
// centred on the canvas.

#include <string>

#include "Scribble/ScribbleShape.h"
#include "Scribble/ScribbleTouchNode.h"

class ScribbleShapeNode : public ScribbleTouchNode {
  public:
    static ScribbleShapeNode* create(const engine::Size& size);

    ScribbleShapeNode();
    /// The shape picture, centred on the canvas; false when not loadable.
    bool useShape(const std::string& path);
    /// Paints in one colour instead of a target picture.
    void useTargetColor(const engine::Color3& color);

  private:
    ScribbleShape& shape() { return static_cast<ScribbleShape&>(painter()); }
};
