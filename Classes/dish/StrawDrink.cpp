/*
 * Ties the looping sound and the screen's scheduled update together, so that start() and stop()
 * switch both at once.
 */
#include "dish/StrawDrink.h"

#include "app/AudioUtil.h"
#include "engine/base/Rect.h"
#include "engine/events/Touch.h"
#include "engine/render/Sprite.h"

StrawDrink::StrawDrink(engine::Node* screen) : m_screen(screen), m_soundId(AudioUtil::kNoSound) {}

bool StrawDrink::onStraw(const engine::Sprite* straw, const engine::Touch* touch) {
    if (!straw || !touch) return false;
    // In the straw's own space scaling is already undone: at scale 0.7 a width of 100 looks 70
    // wide, yet local x still runs to 100.
    const engine::Vec2 local = straw->convertToNodeSpace(touch->getLocation());
    const engine::Size size = straw->getContentSize();
    return engine::Rect(0, 0, size.width, size.height).containsPoint(local);
}

void StrawDrink::start() {
    stop();
    m_soundId = AudioUtil::getInstance()->playEffect(kDrinkSound, true);
    m_screen->scheduleUpdate();
}

void StrawDrink::stop() {
    m_screen->unscheduleUpdate();
    if (m_soundId == AudioUtil::kNoSound) return;
    AudioUtil::getInstance()->stopEffectBySoundId(m_soundId);
    m_soundId = AudioUtil::kNoSound;
}
