/*
 * Slides a source sprite behind a clipping mask with one tagged action, which resumAction starts
 * and pasuAction or resetScrSprite stops. Progress is not stored: it is read back from the
 * source's height relative to m_startY, so a pause needs no bookkeeping. Both initSprite overloads
 * retain the two sprites, build the clip node and record the start height and distance.
 */
#include "widgets/ShadeSprite.h"

#include <cmath>

#include "engine/actions/CallBack.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/Sequence.h"
#include "engine/render/ClipNode.h"
#include "engine/render/Sprite.h"

namespace {
constexpr float kMaskAlphaThreshold = 0.05f;
}

ShadeSprite* ShadeSprite::create(const std::string& sourcePath, const std::string& maskPath,
                                 const engine::Vec2& sourcePosition, const engine::Vec2& maskPosition,
                                 shde_action_type type) {
    return engine::createObject<ShadeSprite>([&](ShadeSprite* s) {
        return s->initSprite(sourcePath, maskPath, sourcePosition, maskPosition, type);
    });
}

ShadeSprite* ShadeSprite::create(engine::Sprite* source, engine::Sprite* mask, shde_action_type type) {
    if (!source || !mask) return nullptr;
    return engine::createObject<ShadeSprite>([&](ShadeSprite* s) {
        // This initSprite overload takes no type, so the direction is stored here.
        s->m_actionType = type;
        s->initSprite(source, mask);
        return true;
    });
}

ShadeSprite::~ShadeSprite() {
    // The move calls back into this node: it must not outlive it on a source
    // someone else still holds.
    if (m_srcSprite) {
        m_srcSprite->stopActionByTag(m_actionTag);
        m_srcSprite->release();
    }
    if (m_maskSprite) m_maskSprite->release();
}

// Needs m_maskSprite to be set already: the mask gives both the node's size and the clipping
// shape.
void ShadeSprite::makeClip() {
    setContentSize(m_maskSprite->getContentSize());
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    m_clipNode = engine::ClipNode::create(m_maskSprite);
    m_clipNode->setAlphaThreshold(kMaskAlphaThreshold);
    addChild(m_clipNode);
}

bool ShadeSprite::initSprite(const std::string& sourcePath, const std::string& maskPath,
                             const engine::Vec2& sourcePosition, const engine::Vec2& maskPosition,
                             shde_action_type type) {
    engine::Sprite* source = engine::Sprite::create(sourcePath);
    engine::Sprite* mask = source ? engine::Sprite::create(maskPath) : nullptr;
    // Checked before any member is assigned, so a failed load leaves the node as it was.
    if (!source || !mask) return false;
    engine::assignRetained(m_srcSprite, source);
    engine::assignRetained(m_maskSprite, mask);
    m_actionType = type;
    makeClip();
    m_maskSprite->setAnchorPoint(engine::Vec2::ZERO);
    m_maskSprite->setPosition(maskPosition);
    // A fill hangs the source below its position and a drain stands it on top. With a height of
    // 100 at y 0, a fill goes from -100..0 to 0..100, and a drain from 0..100 to -100..0.
    m_srcSprite->setAnchorPoint(type == SHADE_FILL ? engine::Vec2(0, 1) : engine::Vec2(0, 0));
    m_srcSprite->setPosition(sourcePosition);
    m_clipNode->addChild(m_srcSprite);
    m_distance = m_srcSprite->getContentSize().height;
    m_startY = m_srcSprite->getPositionY();
    return true;
}

void ShadeSprite::initSprite(engine::Sprite* source, engine::Sprite* mask) {
    engine::assignRetained(m_srcSprite, source);
    engine::assignRetained(m_maskSprite, mask);
    makeClip();
    m_clipNode->addChild(m_srcSprite);
    m_distance = m_srcSprite->getContentSize().height;
    m_startY = m_srcSprite->getPositionY();
}

void ShadeSprite::resumAction() {
    if (m_running || m_ended || !m_enabled) return;
    m_srcSprite->stopActionByTag(m_actionTag);
    m_running = true;
    float travel = m_actionType == SHADE_FILL ? m_distance : -m_distance;
    float y = m_srcSprite->getPositionY();
    // What is left of the distance, so the speed stays the same after a pause. With start 20,
    // distance 100 and a fill paused at 50, 100 - 30 = 70 points remain; at speed 30 that takes
    // about 2.3 seconds, and the move is 20 - 50 + 100 = 70 up to 120. A speed of zero or less
    // gives duration 0.
    float remaining = std::fabs(std::fabs(m_startY - y) - std::fabs(m_distance));
    float duration = m_speed > 0 ? remaining / m_speed : 0;
    auto* move =
        engine::Sequence::create(engine::MoveBy::create(duration, engine::Vec2(0, m_startY - y + travel)),
                                 engine::CallBack::create([this]() { endAction(); }));
    move->setTag(m_actionTag);
    m_srcSprite->runAction(move);
}

void ShadeSprite::pasuAction() {
    if (!m_enabled) return;
    m_srcSprite->stopActionByTag(m_actionTag);
    m_running = false;
}

// Clears both flags that make resumAction return early, so the move can be played again from the
// start.
void ShadeSprite::resetScrSprite() {
    m_srcSprite->stopActionByTag(m_actionTag);
    m_srcSprite->setPositionY(m_startY);
    m_ended = false;
    m_running = false;
}

void ShadeSprite::endAction() {
    // Set before endCall, so the callback already sees the move as ended and may reset it.
    m_ended = true;
    if (endCall) endCall(this);
}

void ShadeSprite::setNewSrc(engine::Sprite* source) {
    if (!source || source == m_srcSprite) return;
    if (m_srcSprite) m_srcSprite->stopActionByTag(m_actionTag);
    engine::assignRetained(m_srcSprite, source);
    m_clipNode->addChild(m_srcSprite);
}
