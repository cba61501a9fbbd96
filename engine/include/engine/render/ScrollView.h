#pragma once
// A view rectangle over a content container that the finger drags, with a
// direction, bounce, deceleration after a drag and clipping to the view.
//
// Sizes: the view size is the node's own size (its anchor uses it); the
// content size is the container's. The offset is the container's position;
// per axis it ranges over [min(0, view − content), max(0, view − content)].
//
// Touches: the handlers below run from the view's own listener or when an
// owner calls them by hand (with or without the listener). A drag moves the
// content only once the finger has gone more than 7 points from where it
// began (that move only marks the drag as moved), then by each move's delta
// while the finger is inside the view. After a moved drag the content keeps
// going, each tick, by the last step, which shrinks ×0.95 a tick, until the
// step is at most 1 point or the offset reaches the range's bounds (widened
// by 0.2 of the view when bounceable); then an offset out of range glides
// back in 0.15 s. Counted in ticks, not scaled by dt. Two fingers never zoom:
// the second only stops the drag.
//
// Everything the view does to the offset tells the delegate; moving the
// container by other means does not. Clipping never filters touches.

#include "engine/base/RefVector.h"
#include "engine/scene/Layer.h"

namespace engine {

class Event;
class EventListenerTouchOneByOne;
class ScrollViewDelegate;
class Touch;

class ScrollView : public Layer {
  public:
    enum class Direction { NONE = -1, HORIZONTAL = 0, VERTICAL = 1, BOTH = 2 };

    static constexpr float kMoveThreshold = 7;
    static constexpr float kDecelerationRate = 0.95f;
    static constexpr float kStopStep = 1;
    static constexpr float kOvershoot = 0.2f;
    static constexpr float kRelocateSeconds = 0.15f;

    /// Window-sized view over a new container layer.
    static ScrollView* create();
    /// A null container gives a new layer.
    static ScrollView* create(const Size& viewSize, Node* container = nullptr);
    ScrollView() = default;
    ~ScrollView() override;
    bool init() override;
    bool initWithViewSize(const Size& viewSize, Node* container = nullptr);

    // ---- sizes and container ------------------------------------------------
    void setViewSize(const Size& size) { Node::setContentSize(size); }
    const Size& getViewSize() const { return Node::getContentSize(); }
    /// The container's size.
    void setContentSize(const Size& size) override;
    const Size& getContentSize() const;
    /// The old container leaves with cleanup; the new one gets anchor (0, 0)
    /// and keeps its position.
    void setContainer(Node* container);
    Node* getContainer() const { return container_; }
    /// Children go into the container.
    void addChild(Node* child) override;
    void addChild(Node* child, int z) override;
    void addChild(Node* child, int z, int tag) override;
    void addChild(Node* child, int z, const std::string& name) override;

    // ---- settings -----------------------------------------------------------
    void setDirection(Direction d) { direction_ = d; }
    Direction getDirection() const { return direction_; }
    void setClippingToBounds(bool on) { clipping_ = on; }
    bool isClippingToBounds() const { return clipping_; }
    void setBounceable(bool on) { bounceable_ = on; }
    bool isBounceable() const { return bounceable_; }
    void setDelegate(ScrollViewDelegate* delegate) { delegate_ = delegate; }
    ScrollViewDelegate* getDelegate() const { return delegate_; }
    /// Off removes the listener and forgets the tracked touches, the drag and
    /// the moved mark; on registers a listener again.
    void setTouchEnabled(bool on);
    bool isTouchEnabled() const { return listener_ != nullptr; }

    // ---- offset -------------------------------------------------------------
    Vec2 getContentOffset() const;
    /// Immediate; clamped into range unless bounceable; the delegate is told.
    void setContentOffset(const Vec2& offset);
    /// A linear move of the container to the offset (not clamped), the
    /// delegate told every frame until it ends and once at the end. Zero
    /// seconds completes at the next tick. A new one replaces a running one.
    void setContentOffsetAnimated(const Vec2& offset, float seconds);
    Vec2 minContainerOffset() const;
    Vec2 maxContainerOffset() const;

    // ---- touch handlers (public: owners feed touches by hand) ----------------
    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);

    const Vector<Touch*>& getTouches() const { return touches_; }
    bool isDragging() const { return dragging_; }
    bool isTouchMoved() const { return touchMoved_; }
    /// The last scroll step (what the deceleration starts from).
    const Vec2& getScrollStep() const { return scrollStep_; }
    bool isDecelerating() const;

    void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;

  protected:
    /// The view rectangle in world space: the box of (0, 0, view size).
    Rect viewRectInWorld() const;
    /// Zero on the axes the direction does not scroll.
    Vec2 alongDirection(const Vec2& v) const;
    Vec2 clampOffset(const Vec2& offset) const;
    void tellDelegate();
    void decelerate();
    void relocate();

    // The tracked touches, the drag state and the last step: subclasses may
    // clear the touches, erase the oldest or end the drag.
    Vector<Touch*> touches_;
    bool dragging_ = false;
    bool touchMoved_ = false;
    Vec2 scrollStep_;
    Vec2 touchBegan_;  // node space
    Vec2 touchPoint_;  // node space, the last move handled

  private:
    Node* container_ = nullptr;  // a child
    Direction direction_ = Direction::BOTH;
    bool clipping_ = true;
    bool bounceable_ = true;
    ScrollViewDelegate* delegate_ = nullptr;
    EventListenerTouchOneByOne* listener_ = nullptr;  // retained while registered
};

}  // namespace engine
