#pragma once
// A clipped panel whose children live in a larger inner container that the
// finger drags along the scroll direction.
//
// The inner size is at least the view size; it starts top-left aligned
// (x 0, y = view h − inner h). Dragging moves it 1:1, clamped to
// [view − inner, 0]; without inertia; with bounce on it may go past the ends
// while dragged and glides back in 0.15 s on release.
//
// Widgets inside offer each touch phase to their nearest scroll view first;
// once the touch has moved more than 7 points from its start along the
// scroll axis, the scroll view takes it over: the widget gets CANCELED and
// the content scrolls with the finger.

#include "engine/ui/Layout.h"

namespace engine::ui {

class ScrollView : public Layout {
  public:
    ENGINE_CREATE_FUNC(ScrollView)
    ScrollView();
    ~ScrollView() override;

    enum class Direction { VERTICAL, HORIZONTAL, BOTH };
    /// Distance a touch must move along the axis before the view takes it over.
    static constexpr float kTakeOverDistance = 7;
    static constexpr float kBounceBackSeconds = 0.15f;

    void setDirection(Direction d) { direction_ = d; }
    Direction getDirection() const { return direction_; }
    void setBounceEnabled(bool on) { bounce_ = on; }
    bool isBounceEnabled() const { return bounce_; }

    /// The view size; the inner container grows to at least this size.
    void setContentSize(const Size& s) override;
    void setInnerContainerSize(const Size& s);
    const Size& getInnerContainerSize() const;
    Node* getInnerContainer() const { return inner_; }

    /// Children go into the inner container.
    void addChild(Node* child) override;
    void addChild(Node* child, int z) override;
    void addChild(Node* child, int z, int tag) override;
    void addChild(Node* child, int z, const std::string& name) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildren(bool cleanup = true) override;
    /// The inner container's children in draw order (file order for equal z),
    /// and lookups among them (these hide the node's own versions).
    const Vector<Node*>& getChildren() const;
    size_t getChildrenCount() const { return getChildren().size(); }
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;

    /// Scrolls to x = −p/100·(inner w − view w) (clamped) in `seconds`, with
    /// an exponential-out ease when attenuated; 0 % is the left end.
    void scrollToPercentHorizontal(float percent, float seconds, bool attenuated);
    /// 0 % is the top, 100 % the bottom.
    void scrollToPercentVertical(float percent, float seconds, bool attenuated);
    void jumpToPercentHorizontal(float percent);
    void jumpToPercentVertical(float percent);

    /// A touch phase of a widget inside this view (see above).
    void interceptTouch(TouchPhase phase, Widget* sender, Touch* touch);

  protected:
    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;

  private:
    Vec2 minOffset() const;
    Vec2 clampOffset(const Vec2& p) const;
    void startTracking(Touch* touch, bool dragging);
    void dragTo(Touch* touch);
    void finishTracking();
    void forgetLostTouch();
    void moveInnerTo(const Vec2& target, float seconds, bool attenuated);
    void alignTopLeft();

    Direction direction_ = Direction::VERTICAL;
    bool bounce_ = false;
    Node* inner_ = nullptr;
    // The touch being followed: its id (-1 none), where it and the content
    // started, and whether it drags the content yet.
    int trackedId_ = -1;
    Touch* trackedTouch_ = nullptr;  // retained, to tell it from a later touch of the same id
    Vec2 trackStart_;
    Vec2 innerStart_;
    bool dragging_ = false;
};

}  // namespace engine::ui
