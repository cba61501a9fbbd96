#pragma once
// Base of the UI widgets: a node with enabled, touch-enabled, swallow and
// highlighted states and one touch callback. Colour and opacity cascade to the
// children (the pictures and text a widget shows).
//
// Touch phases reported to the callback:
//   BEGAN    the touch went down inside the widget: it and all its ancestors
//            are visible, it and every widget ancestor are enabled, the point
//            lies in (0, 0, w, h) of its node space (edges included) and
//            inside the clip rectangle of every clipping ancestor.
//   MOVED    every move; highlighted follows whether the point is inside.
//   ENDED    released while highlighted (over the widget), followed by the
//            kind's release action (a check box flips).
//   CANCELED released outside, cancelled by the system, or taken over by an
//            enclosing scroll view.
// The highlight is cleared before the ENDED/CANCELED callback runs, so a
// handler may set it again. A handler may remove the widget or its screen.

#include <functional>

#include "engine/scene/Node.h"

namespace engine {
class EventListenerTouchOneByOne;
}

namespace engine::ui {

enum class TouchPhase { BEGAN = 0, MOVED = 1, ENDED = 2, CANCELED = 3 };

class ScrollView;

class Widget : public Node {
  public:
    ENGINE_CREATE_FUNC(Widget)
    Widget();
    ~Widget() override;

    using TouchCallback = std::function<void(Ref* sender, TouchPhase phase)>;
    /// Replaces the callback; an empty one clears it.
    void setTouchCallback(TouchCallback callback) { touchCallback_ = std::move(callback); }

    /// A disabled widget takes no new touches.
    virtual void setEnabled(bool on);
    bool isEnabled() const { return enabled_; }
    /// While on, the widget has one touch listener of its own (scene-graph
    /// priority); off removes it.
    void setTouchEnabled(bool on);
    bool isTouchEnabled() const { return listener_ != nullptr; }
    void setSwallowTouches(bool on);
    bool isSwallowTouches() const { return swallow_; }
    virtual void setHighlighted(bool on);
    bool isHighlighted() const { return highlighted_; }

    /// The world point lies in (0, 0, w, h) of this node, edges included.
    bool hitTest(const Vec2& worldPoint) const;
    /// The touch-began test above (visibility, enabled chain, rect, clips).
    bool acceptsTouchAt(const Vec2& worldPoint) const;
    /// True for kinds that clip their children (hits outside their rect
    /// cannot reach the children).
    virtual bool clipsChildren() const { return false; }

    /// Ends the touch in progress with CANCELED; later phases of that touch
    /// are ignored. The scroll view calls it when it takes a touch over.
    void cancelTouch();

  protected:
    /// Appearance after enabled or highlighted changed.
    virtual void updateAppearance() {}
    /// Runs after ENDED (the check box flips here).
    virtual void releaseUpAction() {}

    // Own touch handling; a scroll view overrides these to drag.
    virtual bool onTouchBegan(Touch* touch);
    virtual void onTouchMoved(Touch* touch);
    virtual void onTouchEnded(Touch* touch);
    virtual void onTouchCancelled(Touch* touch);

    void report(TouchPhase phase);
    /// The nearest enclosing scroll view, or null.
    ScrollView* enclosingScrollView() const;
    /// Each phase of a touch is first offered to the enclosing scroll view.
    void offerToScrollView(TouchPhase phase, Touch* touch);
    bool releaseTouch(TouchPhase phase, Touch* touch);

  private:
    bool enabled_ = true;
    bool swallow_ = true;
    bool highlighted_ = false;
    // The touch this widget holds (-1 none) and whether a scroll view took it.
    int touchId_ = -1;
    bool touchTakenOver_ = false;
    EventListenerTouchOneByOne* listener_ = nullptr;
    TouchCallback touchCallback_;
};

}  // namespace engine::ui
