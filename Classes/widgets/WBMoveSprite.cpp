/*
 * Moves a sprite with the finger and sends it back to its saved point on release. Loading the
 * picture also registers the touch listener, whose callbacks run the three touch methods; the
 * release starts a glide, and the end of the glide makes the sprite draggable again. Positions are
 * held in parent space, while the saved point and the arguments to WBVisibleFit have the
 * screen-fit offset taken off.
 */
#include "widgets/WBMoveSprite.h"

#include "app/WBVisibleFit.h"
#include "engine/actions/CallBack.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/events/Touch.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "widgets/OwnTouchListener.h"
#include "widgets/onTouchListener.h"

using visibleFit::WBVisibleFit;

namespace wbSprite {

MoveSprite* MoveSprite::create(const std::string& path) {
    return engine::createObject<MoveSprite>([&](MoveSprite* s) { return s->initWithFile(path); });
}

MoveSprite* MoveSprite::create(const std::string& path, const engine::Rect& limit) {
    return engine::createObject<MoveSprite>([&](MoveSprite* s) { return s->initWithFile(path, limit); });
}

MoveSprite::~MoveSprite() {
    // The listener was made with this sprite as its target, so it must not outlive it.
    OwnTouchListener::drop(m_listener);
}

bool MoveSprite::initWithFile(const std::string& path) {
    engine::Texture* texture = engine::TextureCache::getInstance().get(path);
    if (!texture || !initWithTexture(texture, engine::Rect(engine::Vec2::ZERO, texture->getContentSize())))
        return false;
    // A cancelled touch is handled as a release.
    m_listener =
        OwnTouchListener::make<MoveSprite>(this, &MoveSprite::onTouchBegan, &MoveSprite::onTouchMoved,
                                           &MoveSprite::onTouchEnded, &MoveSprite::onTouchEnded, true);
    engine::EventDispatcher::instance().addListener(m_listener, this);
    return true;
}

bool MoveSprite::initWithFile(const std::string& path, const engine::Rect& limit) {
    // The limit takes effect only after the picture has loaded; hasLimitRect is what turns the
    // test in onTouchMoved on.
    if (!initWithFile(path)) return false;
    limitRect = limit;
    hasLimitRect = true;
    return true;
}

void MoveSprite::onEnter() {
    Sprite::onEnter();
}

bool MoveSprite::onTouchBegan(engine::Touch* touch, engine::Event*) {
    // A refused touch is not swallowed and can reach what lies beneath. The flag enable is also
    // off during the glide back, so the sprite cannot be caught in flight.
    if (!touchEnabled || !enable) return false;
    const engine::Size& size = getContentSize();
    if (!engine::Rect(0, 0, size.width, size.height).containsPoint(convertTouchToNodeSpace(touch)))
        return false;
    if (touchListener) touchListener->touchBegan(this, getTag());
    return true;
}

void MoveSprite::onTouchMoved(engine::Touch* touch, engine::Event*) {
    if (!doMoved || !enable) return;
    const engine::Vec2 delta = touch->getDelta();
    const engine::Vec2 next = getPosition() + delta;
    // A move that would leave the limit is dropped whole, not stopped at the edge.
    if (hasLimitRect && !limitRect.containsPoint(next)) return;
    // The limit was tested with the offset included, but WBVisibleFit::setPosition is given the
    // point without it: with an offset of 20, a next x of 305 is passed as 285.
    const engine::Size& offset = WBVisibleFit::getOffset();
    WBVisibleFit::setPosition(this, next.x - offset.width, next.y - offset.height);
    if (touchListener) touchListener->touchMoved(this, getTag());
}

void MoveSprite::onTouchEnded(engine::Touch*, engine::Event*) {
    // With doEnded off the sprite stays where it was dropped. Otherwise it goes to savedPosition,
    // so savePosition has to be called once the sprite is in its resting place.
    if (doEnded) {
        enable = false;
        runAction(engine::Sequence::create(
            engine::MoveTo::create(kGlideSeconds, WBVisibleFit::getDesignPoint(savedPosition)),
            engine::CallBack::create([this]() { finishBounceBack(); })));
    }
    // Told as the glide begins; bounceBackListener is the one told when it has finished.
    if (touchListener) touchListener->touchEnded(this, getTag());
}

void MoveSprite::savePosition() {
    const engine::Size& offset = WBVisibleFit::getOffset();
    savedPosition = getPosition() - engine::Vec2(offset.width, offset.height);
}

void MoveSprite::finishBounceBack() {
    // Set before the listener runs, so a listener that disables the sprite has the last word.
    enable = true;
    if (bounceBackListener) bounceBackListener(this);
}

}  // namespace wbSprite
