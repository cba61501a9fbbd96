/*
 * Scrolls content by moving one inner node inside a clipped box: children given to the view go to
 * the inner node, whose position is the scroll state. Touches arrive straight from the dispatcher,
 * or through interceptTouch when a widget inside has claimed them; both ways share one tracking
 * state that follows a single touch. Letting the touch go brings the inner node back within
 * clampOffset. Timed scrolling runs as a tagged action, which is stopped before a new touch or
 * scroll request sets the position, so that two movers do not compete.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/EaseExpoOut.h"
#include "engine/actions/MoveTo.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/Touch.h"

namespace engine::ui {
namespace {
constexpr int kScrollActionTag = 0x5c01;
}

ScrollView::ScrollView() {
    inner_ = Node::create();
    inner_->retain();
    // Called on Node by name, since the addChild overrides here would hand the inner node to
    // itself.
    Node::addChild(inner_, 0);
    setClippingEnabled(true);
    setTouchEnabled(true);
}

ScrollView::~ScrollView() {
    if (trackedTouch_) trackedTouch_->release();
    inner_->release();
}

void ScrollView::setContentSize(const Size& s) {
    Layout::setContentSize(s);
    if (inner_) setInnerContainerSize(inner_->getContentSize());
}

void ScrollView::setInnerContainerSize(const Size& s) {
    const Size& view = getContentSize();
    // The inner node is made no smaller than the view: a 150 x 300 request in a 200 x 100 view
    // gives 200 x 300, so minOffset is (0, -200).
    inner_->setContentSize(Size(std::max(s.width, view.width), std::max(s.height, view.height)));
    alignTopLeft();
}

const Size& ScrollView::getInnerContainerSize() const {
    return inner_->getContentSize();
}

void ScrollView::alignTopLeft() {
    inner_->stopActionByTag(kScrollActionTag);
    // With y pointing up, the lowest offset is the one that brings the top edges level.
    inner_->setPosition(Vec2(0, minOffset().y));
}

void ScrollView::addChild(Node* child) {
    inner_->addChild(child);
}
void ScrollView::addChild(Node* child, int z) {
    inner_->addChild(child, z);
}
void ScrollView::addChild(Node* child, int z, int tag) {
    inner_->addChild(child, z, tag);
}
void ScrollView::addChild(Node* child, int z, const std::string& name) {
    inner_->addChild(child, z, name);
}

void ScrollView::removeChild(Node* child, bool cleanup) {
    if (child && child->getParent() == inner_)
        inner_->removeChild(child, cleanup);
    else
        Layout::removeChild(child, cleanup);
}

void ScrollView::removeAllChildren(bool cleanup) {
    inner_->removeAllChildren(cleanup);
}

const Vector<Node*>& ScrollView::getChildren() const {
    return inner_->getChildren();
}
Node* ScrollView::getChildByTag(int tag) const {
    return inner_->getChildByTag(tag);
}
Node* ScrollView::getChildByName(const std::string& name) const {
    return inner_->getChildByName(name);
}

Vec2 ScrollView::minOffset() const {
    const Size& view = getContentSize();
    const Size& inner = inner_->getContentSize();
    return Vec2(std::min(0.f, view.width - inner.width), std::min(0.f, view.height - inner.height));
}

Vec2 ScrollView::clampOffset(const Vec2& p) const {
    Vec2 lo = minOffset();
    // std::clamp needs a low bound that is not above the high one; minOffset never exceeds 0, so
    // this holds.
    return Vec2(std::clamp(p.x, lo.x, 0.f), std::clamp(p.y, lo.y, 0.f));
}

void ScrollView::moveInnerTo(const Vec2& target, float seconds, bool attenuated) {
    inner_->stopActionByTag(kScrollActionTag);
    if (seconds <= 0) {
        inner_->setPosition(target);
        return;
    }
    FiniteTimeAction* move = MoveTo::create(seconds, target);
    Action* action = attenuated ? static_cast<Action*>(EaseExpoOut::create(move)) : move;
    // The tag goes on the outermost action, the one given to runAction, so stopActionByTag finds
    // it with or without easing.
    action->setTag(kScrollActionTag);
    inner_->runAction(action);
}

void ScrollView::scrollToPercentHorizontal(float percent, float seconds, bool attenuated) {
    float x = -percent / 100 * (inner_->getContentSize().width - getContentSize().width);
    moveInnerTo(clampOffset(Vec2(x, inner_->getPositionY())), seconds, attenuated);
}

void ScrollView::scrollToPercentVertical(float percent, float seconds, bool attenuated) {
    // Percent counts from the top: with minOffset().y at -200, 0 gives -200, 25 gives -150 and 100
    // gives 0, the bottom.
    float y = minOffset().y * (1 - percent / 100);
    moveInnerTo(clampOffset(Vec2(inner_->getPositionX(), y)), seconds, attenuated);
}

void ScrollView::jumpToPercentHorizontal(float percent) {
    scrollToPercentHorizontal(percent, 0, false);
}
void ScrollView::jumpToPercentVertical(float percent) {
    scrollToPercentVertical(percent, 0, false);
}

void ScrollView::startTracking(Touch* touch, bool dragging) {
    inner_->stopActionByTag(kScrollActionTag);
    trackedId_ = touch->getID();
    // Retained before the old one is released, in case both are the same touch. While it is held,
    // its address cannot pass to a new touch, which the pointer comparison in forgetLostTouch
    // relies on.
    touch->retain();
    if (trackedTouch_) trackedTouch_->release();
    trackedTouch_ = touch;
    trackStart_ = touch->getStartLocation();
    innerStart_ = inner_->getPosition();
    dragging_ = dragging;
}

void ScrollView::dragTo(Touch* touch) {
    // Both points are converted, so in a view scaled by 2 a drag of 50 world units moves the
    // content by 25.
    Vec2 d = convertToNodeSpace(touch->getLocation()) - convertToNodeSpace(trackStart_);
    if (direction_ == Direction::HORIZONTAL) d.y = 0;
    if (direction_ == Direction::VERTICAL) d.x = 0;
    Vec2 target = innerStart_ + d;
    inner_->setPosition(bounce_ ? target : clampOffset(target));
}

void ScrollView::finishTracking() {
    trackedId_ = -1;
    if (trackedTouch_) trackedTouch_->release();
    trackedTouch_ = nullptr;
    dragging_ = false;
    Vec2 inRange = clampOffset(inner_->getPosition());
    if (inRange != inner_->getPosition()) moveInnerTo(inRange, kBounceBackSeconds, false);
}

// The dispatcher holds another touch under the followed id: the followed
// one's release was dropped while input was off and the id is pressed again.
void ScrollView::forgetLostTouch() {
    if (trackedId_ >= 0 && EventDispatcher::instance().findTouch(trackedId_) != trackedTouch_)
        finishTracking();
}

void ScrollView::interceptTouch(TouchPhase phase, Widget* sender, Touch* touch) {
    switch (phase) {
        case TouchPhase::BEGAN:
            forgetLostTouch();
            if (trackedId_ < 0) startTracking(touch, false);
            return;
        case TouchPhase::MOVED: {
            if (touch->getID() != trackedId_) return;
            if (!dragging_) {
                Vec2 d = convertToNodeSpace(touch->getLocation()) - convertToNodeSpace(trackStart_);
                float along = direction_ == Direction::HORIZONTAL ? std::fabs(d.x)
                              : direction_ == Direction::VERTICAL ? std::fabs(d.y)
                                                                  : d.length();
                if (along <= kTakeOverDistance) return;
                dragging_ = true;
                // From here the sender reports nothing more for this touch but still forwards its
                // phases, so the drag goes on through this method.
                sender->cancelTouch();
            }
            dragTo(touch);
            return;
        }
        case TouchPhase::ENDED:
        case TouchPhase::CANCELED:
            if (touch->getID() == trackedId_) finishTracking();
            return;
    }
}

bool ScrollView::onTouchBegan(Touch* touch) {
    forgetLostTouch();
    // A touch already followed through a widget inside is not claimed twice.
    if (trackedId_ >= 0 || !Layout::onTouchBegan(touch)) return false;
    // Dragging at once: no widget inside has a press to protect, so there is no take-over distance
    // to pass.
    startTracking(touch, true);
    return true;
}

void ScrollView::onTouchMoved(Touch* touch) {
    Layout::onTouchMoved(touch);
    if (touch->getID() == trackedId_ && dragging_) dragTo(touch);
}

void ScrollView::onTouchEnded(Touch* touch) {
    Layout::onTouchEnded(touch);
    if (touch->getID() == trackedId_) finishTracking();
}

void ScrollView::onTouchCancelled(Touch* touch) {
    Layout::onTouchCancelled(touch);
    if (touch->getID() == trackedId_) finishTracking();
}

}  // namespace engine::ui
