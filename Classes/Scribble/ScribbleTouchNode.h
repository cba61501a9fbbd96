#pragma once
// A painting node driven by touches: a listener at fixed priority 1 that does
// not swallow paints at the touch's start, along its moves and at its end
// (each switchable), then tells the delegate. Touches are taken only while
// the node is enabled. The painted percentage is the share of the canvas's
// pixels that are painted, measured after each touch ends.

#include "Scribble/ScribbleNode.h"

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class Touch;
}  // namespace engine

class ScribbleTouchDelegate;

class ScribbleTouchNode : public ScribbleNode {
  public:
    static ScribbleTouchNode* create(const engine::Size& size);

    static constexpr int kTouchPriority = 1;

    ~ScribbleTouchNode() override;
    using ScribbleNode::init;
    bool init(const engine::Size& size) override;
    void onEnter() override;
    void onExit() override;

    virtual bool touchBegan(engine::Touch* touch, engine::Event* event);
    virtual void touchMoved(engine::Touch* touch, engine::Event* event);
    virtual void touchEnded(engine::Touch* touch, engine::Event* event);

    void setEnabled(bool on) { m_enabled = on; }
    bool isEnabled() const { return m_enabled; }
    void setPaintOnBegan(bool on) { m_paintOnBegan = on; }
    void setPaintOnMoved(bool on) { m_paintOnMoved = on; }
    void setPaintOnEnded(bool on) { m_paintOnEnded = on; }
    void setDelegate(ScribbleTouchDelegate* delegate) { m_delegate = delegate; }
    /// Painted canvas pixels / all canvas pixels, as of the last touch end.
    float getPercent() const { return m_percent; }
    /// Measures the painted share of the canvas now.
    float measurePercent();

  protected:
    /// Where a touch at this world location paints (the location itself here).
    virtual engine::Vec2 paintPoint(const engine::Vec2& location) const { return location; }
    void tellBegan();
    void tellMoved();
    void tellEnded();

    engine::EventListenerTouchOneByOne* m_listener = nullptr;
    bool m_enabled = true;
    bool m_paintOnBegan = true;
    bool m_paintOnMoved = true;
    bool m_paintOnEnded = false;
    ScribbleTouchDelegate* m_delegate = nullptr;
    float m_percent = 0;
};
