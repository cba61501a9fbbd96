/*
 * Turns dispatcher touches into highlight changes and BEGAN, MOVED, ENDED or CANCELED reports to
 * the widget's handler. A widget follows one touch at a time, named by touchId_, and offers its
 * phases to the nearest enclosing scroll view before acting on them itself. That view may call
 * cancelTouch, after which the widget reports nothing more for the touch but goes on passing it to
 * the view. Handlers may release the widget, so the touch methods hold a reference while they run.
 */
#include "engine/ui/Widget.h"

#include "RefHold.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/Touch.h"
#include "engine/ui/ScrollView.h"

namespace engine::ui {

Widget::Widget() {
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
}

Widget::~Widget() {
    // The listener's lambdas capture this, so it has to leave the dispatcher before the widget is
    // gone.
    if (listener_) {
        EventDispatcher::instance().removeListener(listener_);
        listener_->release();
    }
}

void Widget::setEnabled(bool on) {
    enabled_ = on;
    updateAppearance();
}

void Widget::setTouchEnabled(bool on) {
    if (on == isTouchEnabled()) return;
    if (!on) {
        EventDispatcher::instance().removeListener(listener_);
        listener_->release();
        listener_ = nullptr;
        if (touchId_ >= 0) setHighlighted(false);  // the held touch will not be heard again
        touchId_ = -1;
        touchTakenOver_ = false;
        return;
    }
    listener_ = EventListenerTouchOneByOne::create();
    listener_->retain();
    listener_->setSwallowTouches(swallow_);
    listener_->onTouchBegan = [this](Touch* t, Event*) { return onTouchBegan(t); };
    listener_->onTouchMoved = [this](Touch* t, Event*) { onTouchMoved(t); };
    listener_->onTouchEnded = [this](Touch* t, Event*) { onTouchEnded(t); };
    listener_->onTouchCancelled = [this](Touch* t, Event*) { onTouchCancelled(t); };
    EventDispatcher::instance().addListener(listener_, this);
}

void Widget::setSwallowTouches(bool on) {
    // Kept in the member too, so that a listener created later by setTouchEnabled starts with it.
    swallow_ = on;
    if (listener_) listener_->setSwallowTouches(on);
}

void Widget::setHighlighted(bool on) {
    highlighted_ = on;
    updateAppearance();
}

bool Widget::hitTest(const Vec2& worldPoint) const {
    Vec2 p = convertToNodeSpace(worldPoint);
    return Rect(Vec2::ZERO, getContentSize()).containsPoint(p);
}

// Walks up to the root: a hidden node or a disabled widget on the way refuses the touch, and so
// does a clipping ancestor that the point lies outside, as for a button scrolled out of view.
bool Widget::acceptsTouchAt(const Vec2& worldPoint) const {
    for (const Node* n = this; n; n = n->getParent()) {
        if (!n->isVisible()) return false;
        const auto* w = dynamic_cast<const Widget*>(n);
        if (!w) continue;
        if (!w->isEnabled()) return false;
        if (w != this && w->clipsChildren() && !w->hitTest(worldPoint)) return false;
    }
    return hitTest(worldPoint);
}

ScrollView* Widget::enclosingScrollView() const {
    // Starts at the parent, so a scroll view does not find itself.
    for (Node* n = getParent(); n; n = n->getParent())
        if (auto* sv = dynamic_cast<ScrollView*>(n)) return sv;
    return nullptr;
}

void Widget::offerToScrollView(TouchPhase phase, Touch* touch) {
    if (ScrollView* sv = enclosingScrollView()) {
        RefHold holdView(sv);
        sv->interceptTouch(phase, this, touch);
    }
}

void Widget::report(TouchPhase phase) {
    if (!touchCallback_) return;
    TouchCallback callback = touchCallback_;  // the handler may replace it
    callback(this, phase);
}

void Widget::cancelTouch() {
    // The taken-over flag makes a second call do nothing, so the handler gets one CANCELED for the
    // touch.
    if (touchId_ < 0 || touchTakenOver_) return;
    RefHold hold(this);
    touchTakenOver_ = true;
    setHighlighted(false);
    report(TouchPhase::CANCELED);
}

bool Widget::onTouchBegan(Touch* touch) {
    // A held touch whose claim the dispatcher dropped (its release was lost
    // while input was off, and its id is pressed again) is gone.
    if (touchId_ >= 0 && !listener_->hasClaimed(touchId_)) {
        touchId_ = -1;
        touchTakenOver_ = false;
        setHighlighted(false);
    }
    if (touchId_ >= 0 || !acceptsTouchAt(touch->getLocation())) return false;
    RefHold hold(this);
    touchId_ = touch->getID();
    touchTakenOver_ = false;
    offerToScrollView(TouchPhase::BEGAN, touch);
    setHighlighted(true);
    report(TouchPhase::BEGAN);
    return true;
}

void Widget::onTouchMoved(Touch* touch) {
    if (touch->getID() != touchId_) return;
    RefHold hold(this);
    offerToScrollView(TouchPhase::MOVED, touch);
    // Checked again because the offer may have led to cancelTouch, or to a handler that switched
    // touch off.
    if (touchTakenOver_ || touch->getID() != touchId_) return;
    setHighlighted(hitTest(touch->getLocation()));
    report(TouchPhase::MOVED);
}

// Offers the last phase to the scroll view and lets the touch go; true when
// the widget still owned it (no scroll view took it over).
bool Widget::releaseTouch(TouchPhase phase, Touch* touch) {
    offerToScrollView(phase, touch);
    bool takenOver = touchTakenOver_;
    // Cleared before the caller reports, so the handler runs on a widget that is already free for
    // a new touch.
    touchId_ = -1;
    touchTakenOver_ = false;
    return !takenOver;
}

void Widget::onTouchEnded(Touch* touch) {
    if (touch->getID() != touchId_) return;
    RefHold hold(this);
    if (!releaseTouch(TouchPhase::ENDED, touch)) return;
    // The release point counts too: a host may report the release without a
    // move to it.
    bool releasedOver = highlighted_ && hitTest(touch->getLocation());
    // Has to follow the line above, which still needs highlighted_ as the last move left it.
    setHighlighted(false);
    if (releasedOver) {
        report(TouchPhase::ENDED);
        releaseUpAction();
    } else {
        report(TouchPhase::CANCELED);
    }
}

void Widget::onTouchCancelled(Touch* touch) {
    if (touch->getID() != touchId_) return;
    RefHold hold(this);
    if (!releaseTouch(TouchPhase::CANCELED, touch)) return;
    setHighlighted(false);
    report(TouchPhase::CANCELED);
}

}  // namespace engine::ui
