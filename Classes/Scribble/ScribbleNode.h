#pragma once
// A node with a canvas (an off-screen render texture shown as its child,
// centred on the node's origin), named target pictures and a painter that
// stamps a brush into the canvas. Points given to paint are world points.

#include <map>
#include <memory>
#include <string>

#include "Scribble/Scribble.h"
#include "engine/base/Size.h"
#include "engine/scene/Node.h"

namespace engine {
class RenderTexture;
class Sprite;
}  // namespace engine

class ScribbleNode : public engine::Node {
  public:
    ScribbleNode();
    ~ScribbleNode() override;

    // The plain node init stays reachable beside this one.
    using engine::Node::init;
    /// The node's init, then a canvas of the size (sides cut to integers).
    virtual bool init(const engine::Size& size);

    /// The brush picture (through the texture cache); false when not loadable.
    bool useBrush(const std::string& path);
    void useBrush(engine::Sprite* brush);
    /// Loads the picture as the named target (its path), centred on the
    /// canvas, and makes it the painter's target; false when not loadable.
    virtual bool useTarget(const std::string& path);
    engine::Sprite* getTarget(const std::string& name) const;

    /// Stamps the brush at one world point.
    void paint(const engine::Vec2& worldPoint);
    /// Stamps along the line: every step (a quarter of the brush's width times
    /// its scale, at least 1 point) from `from`, below the line's length.
    void paint(const engine::Vec2& from, const engine::Vec2& to);
    /// Clears the canvas.
    void clearCanvas();

    Scribble& painter() { return *m_scribble; }
    engine::RenderTexture* getCanvas() const { return m_canvas; }
    const engine::Size& getCanvasSize() const { return m_canvasSize; }
    /// The distance between two stamps of a line.
    int paintStep() const;

  protected:
    /// The painter of this node; subclasses may install another one.
    void setPainter(std::unique_ptr<Scribble> painter);
    void stamp(const engine::Vec2& worldPoint);

    std::map<std::string, engine::Sprite*> m_targets;  // retained
    engine::RenderTexture* m_canvas = nullptr;
    engine::Size m_canvasSize;
    std::unique_ptr<Scribble> m_scribble;
};
