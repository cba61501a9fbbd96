#pragma once
// The picture the player drags: a touchable picture that follows the finger,
// is raised to z 500 in its parent while dragged, and is tested against a
// limit rectangle (world coordinates) through a target point given as a
// fraction of its size. What the rectangle means depends on the move type.

#include "engine/base/Rect.h"
#include "widgets/EventSprite.h"

/// Tag of the fly-back action.
extern int moveBackActionTag;

namespace MyMoveSpace {

enum MoveSpriteType {
    kMoveDropInRect = 0,  ///< released with the target point outside the rectangle: flies back
    kMoveFree = 1,        ///< no limit
    kMoveFenced = 2,      ///< the target point cannot leave the rectangle while dragging
};

class MoveSprite : public EventSprite {
  public:
    static MoveSprite* create(const std::string& path);
    static MoveSprite* createWithNoCache(const std::string& path);

    bool isRequsetMove() override;
    /// The fly-back place := the current position.
    void savePosition() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancle(engine::Touch* touch, engine::Event* event) override;

    virtual void setRect(const engine::Rect& rect) { m_limitRect = rect; }
    /// The limit rectangle contains the target point (edges included).
    virtual bool isInLimitRect();
    /// End of the fly-back: the saved z order back, touchable again.
    /// Subclasses call it last.
    virtual void backEnd();

    const engine::Rect& getRect() const { return m_limitRect; }
    void setMoveType(MoveSpriteType type) { m_moveType = type; }
    void setMoveType(int type) { m_moveType = MoveSpriteType(type); }
    MoveSpriteType getMoveType() const { return m_moveType; }
    /// The target point as a fraction of the content size (not clamped).
    void setTargetAnPoint(const engine::Vec2& anchor) { m_targetAnchor = anchor; }
    void setBrintToTop(bool on) { m_bringToTop = on; }
    bool isTouchable() const { return m_touchable; }
    const engine::Vec2& getSavedPosition() const { return m_savedPosition; }

    /// The world position of the target point.
    engine::Vec2 getTargetPoint() const;
    /// Where the target point would be (world) with the picture at `position`.
    engine::Vec2 getTargetPoint(const engine::Vec2& position) const;
    /// Places the picture so that its target point lies on the world point.
    void setPositionWithTarget(const engine::Vec2& worldPoint);

    /// Stops an earlier fly-back, makes the picture untouchable and moves it to
    /// its fly-back place in 0.2 s, then backEnd().
    void moveBack();

    static constexpr int kDragZOrder = 500;
    static constexpr float kMoveBackSeconds = 0.2f;

  protected:
    /// From the anchor to the target point, in the parent's space.
    engine::Vec2 anchorToTarget() const;
    engine::Vec2 parentToWorld(const engine::Vec2& p) const;
    engine::Vec2 worldToParent(const engine::Vec2& p) const;

    engine::Vec2 m_savedPosition;
    engine::Vec2 m_lastPoint;
    engine::Rect m_limitRect;
    MoveSpriteType m_moveType = kMoveFree;
    engine::Vec2 m_targetAnchor{0.5f, 0.5f};
    bool m_bringToTop = true;
    int m_savedZOrder = 0;
    bool m_zOrderUnsaved = true;
    bool m_touchable = true;
};

}  // namespace MyMoveSpace
