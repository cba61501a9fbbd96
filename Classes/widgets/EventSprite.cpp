/*
 * Builds a picture from a path, texture or sprite frame and turns its touches into optional
 * callbacks. Every creator ends in initWithTexture with a rectangle, so a source that fails to
 * load fails the init. Swallow, enabled and lock flags live in the sprite, which lets owners set
 * them before the listener exists; entering copies the first two into the listener. From then on
 * the setters write both the flag and the listener.
 */
#include "widgets/EventSprite.h"

#include "engine/events/EventDispatcher.h"
#include "engine/events/Touch.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "widgets/OwnTouchListener.h"
#include "widgets/VelaHelper.h"

using engine::EventDispatcher;

EventSprite* EventSprite::create(const std::string& path) {
    return make<EventSprite>([&](EventSprite* s) { return s->initWithFile(path); });
}

EventSprite* EventSprite::createWithNoCache(const std::string& path) {
    return make<EventSprite>([&](EventSprite* s) { return s->initWithNoCache(path); });
}

EventSprite* EventSprite::createWithTex(engine::Texture* texture) {
    return make<EventSprite>([&](EventSprite* s) { return s->initWithTex(texture); });
}

EventSprite* EventSprite::createWithSpriteFrame(engine::SpriteFrame* frame) {
    return make<EventSprite>([&](EventSprite* s) { return s->initWithSpriteFrame(frame); });
}

EventSprite::~EventSprite() {
    // The listener's handlers are bound to this sprite, so it must not stay in use after the
    // sprite is gone.
    OwnTouchListener::drop(m_touchListener);
}

bool EventSprite::initWithFile(const std::string& path) {
    return initWithTex(engine::TextureCache::getInstance().get(path));
}

bool EventSprite::initWithNoCache(const std::string& path) {
    return initWithTex(VelaHelper::textureWithNoCache(path));
}

bool EventSprite::initWithTex(engine::Texture* texture) {
    // The null test comes first because the rectangle needs the texture's size; it covers the
    // whole picture.
    return texture && initWithTexture(texture, engine::Rect(engine::Vec2::ZERO, texture->getContentSize()));
}

bool EventSprite::initWithSpriteFrame(engine::SpriteFrame* frame) {
    // The frame's rectangle picks its own part of a texture that other frames may share.
    return frame && frame->getTexture() && initWithTexture(frame->getTexture(), frame->getRect());
}

void EventSprite::onEnterTransitionDidFinish() {
    Sprite::onEnterTransitionDidFinish();
    // Made once and kept through later exits; only the registration is renewed, which is why
    // reAddListner() stands outside this branch.
    if (!m_touchListener) {
        // Bound to the virtual handlers, so subclasses' overrides run.
        m_touchListener = OwnTouchListener::make<EventSprite>(
            this, &EventSprite::onTouchBegan, &EventSprite::onTouchMoved, &EventSprite::onTouchEnded,
            &EventSprite::onTouchCancle, m_swallow);
        m_touchListener->setEnabled(m_enabled);
    }
    reAddListner();
}

void EventSprite::onExitTransitionDidStart() {
    removeListener();
    Sprite::onExitTransitionDidStart();
}

void EventSprite::setEnable(bool enabled) {
    m_enabled = enabled;
    if (m_touchListener) m_touchListener->setEnabled(enabled);
}

bool EventSprite::isRequsetMove() {
    return false;
}

void EventSprite::savePosition() {}

bool EventSprite::onTouchBegan(engine::Touch* touch, engine::Event*) {
    if (!isContain(touch) || !isVisible()) return false;
    // The callback's answer decides whether the touch is claimed: false means no move or end
    // follows for it. Without a callback a touch on the visible picture is claimed.
    return touchBeganCall ? touchBeganCall(this, getTag(), touch) : true;
}

void EventSprite::onTouchMoved(engine::Touch* touch, engine::Event*) {
    if (isContain(touch) && touchMovedCall && !m_lockMove) touchMovedCall(this, getTag(), touch);
}

void EventSprite::onTouchEnded(engine::Touch* touch, engine::Event*) {
    // Cleared before the callbacks run, so a callback that sets the lock again keeps it.
    m_lockMove = false;
    const bool inside = isContain(touch);
    // An end inside without touchEndedCall is dropped silently; it never falls through to
    // touchEndedOutCall, which needs the touch outside.
    if (touchEndedCall && inside)
        touchEndedCall(this, getTag(), touch);
    else if (touchEndedOutCall && !inside)
        touchEndedOutCall(this, getTag(), touch);
}

void EventSprite::onTouchCancle(engine::Touch* touch, engine::Event*) {
    m_lockMove = false;
    // A cancel reports "out" wherever the finger is, even over the picture.
    if (touchEndedOutCall) touchEndedOutCall(this, getTag(), touch);
}

void EventSprite::setSwallowTouches(bool swallow) {
    m_swallow = swallow;
    if (m_touchListener) m_touchListener->setSwallowTouches(swallow);
}

bool EventSprite::isEnable() const {
    return m_touchListener && m_touchListener->isEnabled();
}

bool EventSprite::isContain(engine::Touch* touch) const {
    const engine::Size& size = getContentSize();
    // The touch is brought into the sprite's own space, where the picture starts at (0, 0)
    // whatever its position or anchor.
    return engine::Rect(0, 0, size.width, size.height).containsPoint(convertTouchToNodeSpace(touch));
}

void EventSprite::removeListener() {
    if (m_touchListener) EventDispatcher::instance().removeListener(m_touchListener);
}

void EventSprite::reAddListner() {
    if (!m_touchListener) return;
    // Taken out first so that repeated calls leave one registration, not two.
    EventDispatcher::instance().removeListener(m_touchListener);
    EventDispatcher::instance().addListener(m_touchListener, this);
}

// Has an effect only once the listener exists, so call it after the enter transition. The next
// enter goes through reAddListner() and puts the scene-graph priority back.
void EventSprite::setTouchProtity(int priority) {
    if (!m_touchListener) return;
    EventDispatcher::instance().removeListener(m_touchListener);
    EventDispatcher::instance().addListener(m_touchListener, priority);
}
