/*
 * Moves a picture with the finger by adding up differences between touch points, then either
 * reports the drop or flies the picture back. Positions and touch points are kept in the parent's
 * space, while the limit rectangle is tested in world space. Owners call savePosition() once the
 * picture is placed, because every fly-back ends there. From the start of a fly-back until
 * backEnd() the picture refuses touches.
 */
#include "widgets/MyMoveSprite.h"

#include "engine/actions/CallBack.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/events/Touch.h"

// Stopping the action through this tag without starting another skips backEnd() and leaves the
// picture untouchable.
int moveBackActionTag = 98765;

namespace MyMoveSpace {

using engine::Vec2;

MoveSprite* MoveSprite::create(const std::string& path) {
    return make<MoveSprite>([&](MoveSprite* s) { return s->initWithFile(path); });
}

MoveSprite* MoveSprite::createWithNoCache(const std::string& path) {
    return make<MoveSprite>([&](MoveSprite* s) { return s->initWithNoCache(path); });
}

bool MoveSprite::isRequsetMove() {
    return !m_lockMove;
}

void MoveSprite::savePosition() {
    m_savedPosition = getPosition();
}

bool MoveSprite::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    if (!m_touchable || !EventSprite::onTouchBegan(touch, event)) return false;
    m_lastPoint = getPosition();
    if (m_bringToTop) {
        // The z order is saved on the first raise only. A picture dropped successfully stays at
        // kDragZOrder, so saving again on the next grab would store 500 and lose its real place.
        if (m_zOrderUnsaved) {
            m_savedZOrder = getLocalZOrder();
            m_zOrderUnsaved = false;
        }
        if (getParent()) getParent()->reorderChild(this, kDragZOrder);
    }
    return true;
}

void MoveSprite::onTouchMoved(engine::Touch* touch, engine::Event* event) {
    // While locked, m_lastPoint is left alone too, so the first move after unlocking again starts
    // from the position at touch begin.
    if (m_lockMove) return;
    const Vec2 touchPoint = worldToParent(touch->getLocation());
    // m_lastPoint starts as the position, so the first move brings the anchor
    // under the finger; it stays there from then on.
    setPosition(getPosition() + touchPoint - m_lastPoint);
    // Tested after the move because the target point follows the picture. A rejected step goes
    // back to the last accepted point, and m_lastPoint stays: with the picture and m_lastPoint at
    // x 110, a finger at 130 outside the fence returns it to 110, and a finger at 115 then gives
    // 110 + 115 - 110 = 115.
    if (m_moveType == kMoveFenced && !isInLimitRect()) {
        setPosition(m_lastPoint);
        return;
    }
    m_lastPoint = touchPoint;
    EventSprite::onTouchMoved(touch, event);
}

void MoveSprite::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    // A drop outside is handled as a cancel, so the owner hears touchEndedOutCall, not
    // touchEndedCall, even with the finger over the picture.
    if (m_moveType == kMoveDropInRect && !isInLimitRect())
        onTouchCancle(touch, event);
    else
        EventSprite::onTouchEnded(touch, event);
}

void MoveSprite::onTouchCancle(engine::Touch* touch, engine::Event* event) {
    // The fly-back starts before the owner is told, so in the callback the picture is already
    // untouchable.
    moveBack();
    EventSprite::onTouchCancle(touch, event);
}

bool MoveSprite::isInLimitRect() {
    return m_limitRect.containsPoint(getTargetPoint());
}

void MoveSprite::backEnd() {
    // Only a z order saved by a raise is restored: a fly-back before any drag
    // keeps the picture where it stands in its parent.
    if (m_bringToTop && !m_zOrderUnsaved && getParent()) getParent()->reorderChild(this, m_savedZOrder);
    m_touchable = true;
}

Vec2 MoveSprite::anchorToTarget() const {
    const engine::Size& size = getContentSize();
    // Subtracting this from a position gives the target point. For a 200 x 100 picture with anchor
    // (0.5, 0.5) and target (0.5, 0) it is (0, 50): the target lies 50 below the anchor.
    return Vec2(size.width * (getAnchorPoint().x - m_targetAnchor.x),
                size.height * (getAnchorPoint().y - m_targetAnchor.y));
}

Vec2 MoveSprite::parentToWorld(const Vec2& p) const {
    return getParent() ? getParent()->convertToWorldSpace(p) : p;
}

Vec2 MoveSprite::worldToParent(const Vec2& p) const {
    return getParent() ? getParent()->convertToNodeSpace(p) : p;
}

Vec2 MoveSprite::getTargetPoint() const {
    const engine::Size& size = getContentSize();
    return convertToWorldSpace(Vec2(size.width * m_targetAnchor.x, size.height * m_targetAnchor.y));
}

Vec2 MoveSprite::getTargetPoint(const Vec2& position) const {
    return parentToWorld(position - anchorToTarget());
}

void MoveSprite::setPositionWithTarget(const Vec2& worldPoint) {
    // The inverse of getTargetPoint(position): the offset subtracted there is added here.
    setPosition(worldToParent(worldPoint) + anchorToTarget());
}

void MoveSprite::moveBack() {
    // Two fly-backs at once would both move the picture, and the earlier one's backEnd() would
    // make it touchable in mid-flight.
    stopActionByTag(moveBackActionTag);
    // Untouchable at once, so no touch lands between now and the first step.
    m_touchable = false;
    engine::Sequence* flyBack =
        engine::Sequence::create(engine::CallBack::create([this]() { m_touchable = false; }),
                                 engine::MoveTo::create(kMoveBackSeconds, m_savedPosition),
                                 engine::CallBack::create([this]() { backEnd(); }));
    flyBack->setTag(moveBackActionTag);
    runAction(flyBack);
}

}  // namespace MyMoveSpace
