/*
 * Plays one end of a wire pair: a touch on an opaque pixel starts a wiggle on both ends and a
 * spark under the finger, and a release inside the partner joins the two. The ends reach each
 * other through m_partner, a plain pointer that is dropped once the pair is joined. All wires
 * share one static hand hint, which the first accepted touch or the first destroyed wire removes.
 */
#include "juice/Elec_wire.h"

#include "app/ActionHelper.h"
#include "app/AudioUtil.h"
#include "engine/actions/RepeatForever.h"
#include "engine/events/Touch.h"
#include "engine/render/Image.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "widgets/VelaHelper.h"

engine::Sprite* Elec_wire::handPrompt = nullptr;

namespace {
constexpr int kProbeSide = 8;
constexpr float kWiggleAngle = 2.0f;

void wiggle(engine::Node* node) {
    // A swing stopped halfway leaves its tilt behind, so the angle returns to 0 before the new
    // swing starts.
    node->stopAllActions();
    node->setRotation(0);
    node->runAction(engine::RepeatForever::create(ActionHelper::createRoteAction(kWiggleAngle)));
}
}  // namespace

Elec_wire::Elec_wire() {
    m_swallow = true;
    m_enabled = true;
    touchEndedCall = [](EventSprite*, int, engine::Touch*) {};
}

Elec_wire::~Elec_wire() {
    m_partner = nullptr;
    clearHandPrompt();
}

Elec_wire* Elec_wire::create(const std::string& path) {
    return make<Elec_wire>([&](Elec_wire* wire) { return wire->initWithFile(path); });
}

void Elec_wire::clearHandPrompt() {
    if (!handPrompt) return;
    // The static pointer holds a reference of its own, so the sprite outlives its removal from the
    // parent and is released last.
    handPrompt->removeFromParent();
    handPrompt->release();
    handPrompt = nullptr;
}

void Elec_wire::onEnterTransitionDidFinish() {
    RepairThing::onEnterTransitionDidFinish();
    if (handPrompt || !getParent()) return;
    engine::Sprite* hand = VelaHelper::spriteCreateWithNoCache(kHandPicture);
    if (!hand) return;
    hand->retain();
    handPrompt = hand;
    getParent()->addChild(hand, 10);
    // Both positions are taken as coordinates of this wire's parent, so the two ends must share a
    // parent for the hint to point right. Without a partner the hand stays at this end.
    engine::Vec2 to = m_partner ? m_partner->getPosition() : getPosition();
    ActionHelper::runMoveHideAction(hand, getPosition(), to, 0.8f);
}

bool Elec_wire::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    if (!isContain(touch) || !isVisible()) return false;
    engine::Vec2 local = convertToNodeSpace(touch->getLocation());
    if (getPixelAt(local) == 0) return false;
    playSound();
    clearHandPrompt();
    wiggle(this);
    setLockMove(true);
    if (m_partner) wiggle(m_partner);
    if (!m_dragParticle && !m_particlePath.empty()) {
        m_dragParticle = engine::ParticleSystem::create(m_particlePath);
        if (m_dragParticle) {
            m_dragParticle->setPosition(local);
            addChild(m_dragParticle);
        }
    } else if (m_dragParticle) {
        m_dragParticle->setPosition(local);
        m_dragParticle->setVisible(true);
    }
    return EventSprite::onTouchBegan(touch, event);
}

void Elec_wire::onTouchMoved(engine::Touch* touch, engine::Event* event) {
    EventSprite::onTouchMoved(touch, event);
    if (m_dragParticle) m_dragParticle->setPosition(convertToNodeSpace(touch->getLocation()));
}

void Elec_wire::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    stopSound();
    // Has to run before the join below sets m_partner to null, because it reaches the other end's
    // wiggle through that pointer.
    stopWiggle();
    if (m_partner && m_partner->getParent() &&
        m_partner->getBoundingBox().containsPoint(
            m_partner->getParent()->convertToNodeSpace(touch->getLocation()))) {
        // A finger still on the partner gets no release once its touch is
        // off: it lets go here.
        m_partner->letGo();
        m_partner->setEnable(false);
        m_partner->setVisible(false);
        m_partner->setIsEnd(true);
        setEnable(false);
        if (!m_endFile.empty()) setTexture(m_endFile);
        if (getParent()) setPosition(getParent()->convertToNodeSpace(m_endPosition));
        // With the pointer gone, a further release on this end finds no partner and cannot call
        // rePairEnd again.
        m_partner = nullptr;
        rePairEnd();
    }
    removeParticle();
    EventSprite::onTouchEnded(touch, event);
}

void Elec_wire::onTouchCancle(engine::Touch* touch, engine::Event* event) {
    letGo();
    stopWiggle();
    EventSprite::onTouchCancle(touch, event);
}

void Elec_wire::stopWiggle() {
    stopAllActions();
    setRotation(0);
    if (m_partner) {
        m_partner->stopAllActions();
        m_partner->setRotation(0);
    }
}

void Elec_wire::letGo() {
    stopSound();
    removeParticle();
}

void Elec_wire::removeParticle() {
    if (!m_dragParticle) return;
    m_dragParticle->removeFromParent();
    m_dragParticle = nullptr;
}

// Draws the picture into a tiny off-screen block, shifted so that the asked point falls inside it,
// and reads one pixel back. If the block or the probe cannot be made the answer is 0, which
// onTouchBegan takes as a miss.
float Elec_wire::getPixelAt(const engine::Vec2& point) {
    const engine::Size& size = getContentSize();
    if (!getTexture() || size.width <= 0 || size.height <= 0) return 0;
    engine::Sprite* probe = engine::Sprite::createWithTexture(getTexture(), getTextureRect());
    engine::RenderTexture* target = engine::RenderTexture::create(kProbeSide, kProbeSide);
    if (!probe || !target) return 0;
    // The touched point lands on the middle of the 8 x 8 block.
    probe->setAnchorPoint(engine::Vec2(point.x / size.width, point.y / size.height));
    // The anchor is a fraction of the size: point (30, 10) of a 60 x 40 picture gives (0.5, 0.25),
    // and that spot is placed at (4, 4).
    probe->setPosition(engine::Vec2(kProbeSide / 2, kProbeSide / 2));
    target->beginWithClear(0, 0, 0, 0);
    target->render(probe);
    target->end();
    engine::Image* image = target->readImage(true);
    if (!image) return 0;
    // The pixel just above and right of the point: column 4, row 3 from the top.
    const int column = kProbeSide / 2, row = kProbeSide / 2 - 1;
    // Four bytes per pixel, alpha last: in an image 8 wide this is byte (3 * 8 + 4) * 4 + 3 = 115.
    // It is copied before the release, which may free the data.
    uint8_t alpha = image->data()[(row * image->width() + column) * 4 + 3];
    image->release();
    return float(alpha);
}
