/*
 * Adds press feedback to the touch picture by changing its colour around the inherited handlers,
 * which still do the hit test and the callbacks.
 */
#include "widgets/MyButton.h"

using engine::Color3;

MyButton* MyButton::create(const std::string& path) {
    return make<MyButton>([&](MyButton* b) { return b->initWithFile(path); });
}

MyButton* MyButton::createWithTex(engine::Texture* texture) {
    return make<MyButton>([&](MyButton* b) { return b->initWithTex(texture); });
}

MyButton* MyButton::createWithNoCache(const std::string& path) {
    return make<MyButton>([&](MyButton* b) { return b->initWithNoCache(path); });
}

void MyButton::tint(const Color3& color) {
    if (getColor() != color) setColor(color);
}

void MyButton::onExitTransitionDidStart() {
    // A press still held when the exit begins must not leave the picture dark.
    tint(Color3::WHITE);
    EventSprite::onExitTransitionDidStart();
}

void MyButton::setEnable(bool enabled) {
    tint(enabled ? Color3::WHITE : m_downColor);
    EventSprite::setEnable(enabled);
}

bool MyButton::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    // Tinted only after the base has claimed the touch, since a refused one gets no end to undo
    // it.
    if (!EventSprite::onTouchBegan(touch, event)) return false;
    tint(m_downColor);
    return true;
}

void MyButton::onTouchMoved(engine::Touch* touch, engine::Event* event) {
    if (!isContain(touch)) {
        tint(Color3::WHITE);
        // Moves outside the button are not passed on, so the lock and touchMovedCall are not
        // consulted for them.
        return;
    }
    tint(m_downColor);
    EventSprite::onTouchMoved(touch, event);
}

void MyButton::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    // White comes before the callbacks, so one that disables the button keeps the down colour that
    // setEnable() applies.
    tint(Color3::WHITE);
    EventSprite::onTouchEnded(touch, event);
}

void MyButton::onTouchCancle(engine::Touch* touch, engine::Event* event) {
    tint(Color3::WHITE);
    EventSprite::onTouchCancle(touch, event);
}
