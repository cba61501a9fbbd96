/*
 * Moves a container node inside a fixed view in answer to touches, offset calls and a glide after
 * release. The container's position is the scroll offset, and children and content size given to
 * the view go to the container. A drag stores its last step in scrollStep_; on release a scheduled
 * decelerate repeats that step, shrinking it, until it is slow or reaches a bound, and relocate
 * then animates back into range. dragging_ links the two: a new touch sets it and the next glide
 * step stops itself.
 */
#include "engine/render/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/CallBack.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/Touch.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScrollViewDelegate.h"

namespace engine {
namespace {
const char* const kDecelerationKey = "ScrollView.decelerate";
const char* const kAnimatedOffsetKey = "ScrollView.animatedOffset";
// The container's animated move, so a new one replaces it.
constexpr int kAnimatedMoveTag = 0x5C011;
}  // namespace

ScrollView* ScrollView::create() {
    return createObject<ScrollView>([](ScrollView* v) { return v->init(); });
}

ScrollView* ScrollView::create(const Size& viewSize, Node* container) {
    return createObject<ScrollView>([&](ScrollView* v) { return v->initWithViewSize(viewSize, container); });
}

ScrollView::~ScrollView() {
    // The listener's callbacks capture this view, so it has to be unregistered before the view
    // goes.
    setTouchEnabled(false);
    // The move's last step calls back into this view.
    if (container_) container_->stopActionByTag(kAnimatedMoveTag);
}

bool ScrollView::init() {
    return initWithViewSize(Size(), nullptr);
}

// A null container is replaced by an empty layer. Touches are enabled last, once there is a
// container for the handlers to move.
bool ScrollView::initWithViewSize(const Size& viewSize, Node* container) {
    if (!Layer::init()) return false;  // window-sized until the view size is set
    if (viewSize.width > 0 || viewSize.height > 0) setViewSize(viewSize);
    if (!container) {
        container = Layer::create();
        if (!container) return false;
        container->setPosition(Vec2::ZERO);
    }
    setContainer(container);
    setTouchEnabled(true);
    return true;
}

// ---- sizes and container --------------------------------------------------------

void ScrollView::setContentSize(const Size& size) {
    if (container_)
        container_->setContentSize(size);
    else
        Node::setContentSize(size);  // during Layer::init, before a container exists
}

const Size& ScrollView::getContentSize() const {
    return container_ ? container_->getContentSize() : Node::getContentSize();
}

void ScrollView::setContainer(Node* container) {
    if (!container || container == container_) return;
    if (container_) {
        // The running move ends in a callback to this view, so it is stopped before the old
        // container is let go.
        container_->stopActionByTag(kAnimatedMoveTag);
        Node::removeChild(container_, true);
    }
    container_ = container;
    container_->setIgnoreAnchorPointForPosition(false);
    // With the anchor at the lower left corner, position equals scroll offset and scaling leaves
    // that corner in place, as the offset limits assume.
    container_->setAnchorPoint(Vec2::ZERO);
    // Named as Node's own because this class's addChild forwards to the container, which would be
    // added to itself.
    Node::addChild(container_, container_->getLocalZOrder());  // the form the other overloads lead to
}

void ScrollView::addChild(Node* child) {
    container_->addChild(child);
}
void ScrollView::addChild(Node* child, int z) {
    container_->addChild(child, z);
}
void ScrollView::addChild(Node* child, int z, int tag) {
    container_->addChild(child, z, tag);
}
void ScrollView::addChild(Node* child, int z, const std::string& name) {
    container_->addChild(child, z, name);
}

// ---- touch listener -------------------------------------------------------------

void ScrollView::setTouchEnabled(bool on) {
    // Returns when nothing changes, so a listener is never registered twice nor released twice.
    if (on == (listener_ != nullptr)) return;
    if (!on) {
        EventDispatcher::instance().removeListener(listener_);
        listener_->release();
        listener_ = nullptr;
        // Touches in progress are forgotten with the listener, as their end would no longer be
        // reported here.
        touches_.clear();
        dragging_ = false;
        touchMoved_ = false;
        return;
    }
    listener_ = EventListenerTouchOneByOne::create();
    // This reference is the view's own and is paired with the release above.
    listener_->retain();
    listener_->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    listener_->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
    listener_->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
    listener_->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
    EventDispatcher::instance().addListener(listener_, this);
}

// ---- offset -------------------------------------------------------------------

Vec2 ScrollView::getContentOffset() const {
    return container_->getPosition();
}

// A view 300 wide with content 1000 wide gives a minimum of -700 and a maximum of 0. Content 200
// wide gives 0 and 100, so small content may rest anywhere inside the view. Scale counts toward
// the content's size.
Vec2 ScrollView::minContainerOffset() const {
    const Size& view = getViewSize();
    const Size& content = getContentSize();
    return {std::min(0.0f, view.width - content.width * container_->getScaleX()),
            std::min(0.0f, view.height - content.height * container_->getScaleY())};
}

Vec2 ScrollView::maxContainerOffset() const {
    const Size& view = getViewSize();
    const Size& content = getContentSize();
    return {std::max(0.0f, view.width - content.width * container_->getScaleX()),
            std::max(0.0f, view.height - content.height * container_->getScaleY())};
}

Vec2 ScrollView::clampOffset(const Vec2& offset) const {
    const Vec2 lo = minContainerOffset(), hi = maxContainerOffset();
    // The lower limit is at most 0 and the upper at least 0, so the ordered bounds that std::clamp
    // requires are given.
    return {std::clamp(offset.x, lo.x, hi.x), std::clamp(offset.y, lo.y, hi.y)};
}

void ScrollView::tellDelegate() {
    if (delegate_) delegate_->scrollViewDidScroll(this);
}

void ScrollView::setContentOffset(const Vec2& offset) {
    // A bounceable view takes the offset as it is, even out of range.
    container_->setPosition(bounceable_ ? offset : clampOffset(offset));
    tellDelegate();
}

void ScrollView::setContentOffsetAnimated(const Vec2& offset, float seconds) {
    auto finished = [this] {
        unschedule(kAnimatedOffsetKey);
        tellDelegate();
    };
    // Stopping by tag also drops the old move's final callback, which would otherwise end the
    // reporting of the new one.
    container_->stopActionByTag(kAnimatedMoveTag);
    Action* move = Sequence::create(MoveTo::create(seconds, offset), CallBack::create(finished));
    move->setTag(kAnimatedMoveTag);
    container_->runAction(move);
    // The move changes the position on its own, so this scheduled call reports the steps to the
    // delegate; the move's last step removes it and reports the final position.
    schedule([this](float) { tellDelegate(); }, kAnimatedOffsetKey);
}

// ---- touches ----------------------------------------------------------------------

Rect ScrollView::viewRectInWorld() const {
    return getNodeToWorldTransform().apply(Rect(Vec2::ZERO, getViewSize()));
}

Vec2 ScrollView::alongDirection(const Vec2& v) const {
    switch (direction_) {
        case Direction::HORIZONTAL:
            return {v.x, 0};
        case Direction::VERTICAL:
            return {0, v.y};
        case Direction::BOTH:
            return v;
        case Direction::NONE:
            break;
    }
    return Vec2::ZERO;
}

bool ScrollView::onTouchBegan(Touch* touch, Event*) {
    // A visible view under a hidden ancestor is not on screen and must not take touches.
    for (const Node* n = this; n; n = n->getParent())
        if (!n->isVisible()) return false;
    if (!viewRectInWorld().containsPoint(touch->getLocation())) return false;
    // At most two fingers are tracked, and a second one is refused once the first has begun to
    // scroll.
    if (touches_.size() >= 2 || touchMoved_) return false;
    if (!touches_.contains(touch)) touches_.pushBack(touch);
    if (touches_.size() == 1) {
        touchBegan_ = touchPoint_ = convertTouchToNodeSpace(touch);
        dragging_ = true;
        touchMoved_ = false;
        scrollStep_ = Vec2::ZERO;
    } else {
        // When one of two fingers lifts, dragging_ stays false, so the other cannot scroll; a drag
        // starts again only after both are up.
        dragging_ = false;  // two fingers: no drag, and never a zoom
    }
    return true;
}

void ScrollView::onTouchMoved(Touch* touch, Event*) {
    if (!touches_.contains(touch) || touches_.size() != 1 || !dragging_) return;
    if (direction_ == Direction::NONE) return;
    const Vec2 point = convertTouchToNodeSpace(touch);
    if (!touchMoved_) {
        // Distance is taken from where the touch began and along the scroll direction, so slow
        // movement adds up, while sideways movement in a vertical view does not count.
        if (alongDirection(point - touchBegan_).length() <= kMoveThreshold) return;
        touchMoved_ = true;  // the crossing move only marks the drag
        touchPoint_ = point;
        return;
    }
    const Vec2 delta = alongDirection(point - touchPoint_);
    // Updated before the test below, so movement made outside the view is dropped instead of
    // arriving as a jump when the finger returns.
    touchPoint_ = point;
    if (!viewRectInWorld().containsPoint(touch->getLocation())) return;
    const Vec2 offset = getContentOffset() + delta;
    container_->setPosition(bounceable_ ? offset : clampOffset(offset));
    // The last step becomes the starting speed of the glide.
    scrollStep_ = delta;
    tellDelegate();
}

void ScrollView::onTouchEnded(Touch* touch, Event*) {
    if (!touches_.contains(touch)) return;
    // Checked before the touch is erased, while the count still includes it. The flags are reset
    // below before a scheduled step can run, as decelerate gives up while dragging_ is set.
    if (touches_.size() == 1 && touchMoved_) schedule([this](float) { decelerate(); }, kDecelerationKey);
    touches_.eraseObject(touch);
    if (touches_.empty()) {
        dragging_ = false;
        touchMoved_ = false;
    }
}

// Unlike an ended touch, a cancelled one starts no glide.
void ScrollView::onTouchCancelled(Touch* touch, Event*) {
    if (!touches_.contains(touch)) return;
    touches_.eraseObject(touch);
    if (touches_.empty()) {
        dragging_ = false;
        touchMoved_ = false;
    }
}

// ---- deceleration ------------------------------------------------------------------

bool ScrollView::isDecelerating() const {
    return isScheduled(kDecelerationKey);
}

void ScrollView::decelerate() {
    // A finger put down during the glide takes over here.
    if (dragging_) {
        unschedule(kDecelerationKey);
        return;
    }
    const Vec2 offset = getContentOffset() + scrollStep_;
    container_->setPosition(bounceable_ ? offset : clampOffset(offset));
    scrollStep_ = scrollStep_ * kDecelerationRate;
    tellDelegate();

    const Vec2 pos = getContentOffset();
    const Size& view = getViewSize();
    // A bounceable view may glide past its range by a share of the view's size. Otherwise the
    // clamp above stops it exactly on the limit, which counts as reaching the bound.
    const Vec2 widen = bounceable_ ? Vec2(view.width * kOvershoot, view.height * kOvershoot) : Vec2::ZERO;
    const Vec2 lo = minContainerOffset() - widen, hi = maxContainerOffset() + widen;
    const bool scrollsX = direction_ == Direction::HORIZONTAL || direction_ == Direction::BOTH;
    const bool scrollsY = direction_ == Direction::VERTICAL || direction_ == Direction::BOTH;
    const bool slow = std::fabs(scrollStep_.x) <= kStopStep && std::fabs(scrollStep_.y) <= kStopStep;
    // Only scrolling axes count. In a vertical view with content as wide as the view, both x
    // limits are 0 and x is 0, so testing x would end the glide at its first step.
    const bool atBound =
        (scrollsX && (pos.x <= lo.x || pos.x >= hi.x)) || (scrollsY && (pos.y <= lo.y || pos.y >= hi.y));
    if (slow || atBound) {
        unschedule(kDecelerationKey);
        relocate();
    }
}

void ScrollView::relocate() {
    const Vec2 offset = getContentOffset();
    // Content already in range comes back unchanged, and no animation is started.
    const Vec2 inRange = clampOffset(offset);
    if (inRange != offset) setContentOffsetAnimated(inRange, kRelocateSeconds);
}

// ---- drawing -------------------------------------------------------------------------

void ScrollView::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    if (!isVisible()) return;
    if (!clipping_) {
        Layer::visit(renderer, parentToWorld);
        return;
    }
    // The view's own transform is included here because the rectangle is in its space;
    // Layer::visit gets the parent's. The scissor must be popped after the children, or it would
    // go on cutting what is drawn next.
    renderer.pushScissor(parentToWorld * getNodeToParentTransform(), Rect(Vec2::ZERO, getViewSize()));
    Layer::visit(renderer, parentToWorld);
    renderer.popScissor();
}

}  // namespace engine
