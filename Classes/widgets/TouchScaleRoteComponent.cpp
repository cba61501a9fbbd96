/*
 * Lays a panel with a close button and a scale-and-rotate button over the owner, and hides it by a
 * timer. touchBeganLis chooses touchMode (0 turns and scales, 1 closes, 2 is neither), which the
 * move and end handlers then obey. The panel and buttons are held by the node tree, not by this
 * component, so the pointers are cleared on removal.
 */
#include "widgets/TouchScaleRoteComponent.h"

#include <algorithm>
#include <cmath>

#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/Touch.h"
#include "engine/render/Sprite.h"

namespace {
constexpr const char* kHideKey = "hideSchedlu";
constexpr float kDegreesPerRadian = 57.29578f;
}  // namespace

TouchScaleRoteComponent* TouchScaleRoteComponent::create() {
    return engine::createObject<TouchScaleRoteComponent>(
        [](TouchScaleRoteComponent* c) { return c->init(); });
}

TouchScaleRoteComponent::TouchScaleRoteComponent() {
    setName(TOUCH_SCALEROTE_COMPONENT);
}

void TouchScaleRoteComponent::onAdd() {
    TouchComponent::onAdd();
    createUI();
}

void TouchScaleRoteComponent::createUI() {
    if (uiBg) return;
    engine::Node* owner = getOwner();
    engine::Sprite* bg = engine::Sprite::create(uiBgPath);
    if (!bg) {
        bg = engine::Sprite::create();
        bg->setContentSize(owner->getContentSize());
    }
    uiBg = bg;
    const engine::Size& os = owner->getContentSize();
    uiBg->setPosition(os.width / 2, os.height / 2);
    owner->addChild(uiBg);

    const engine::Size& s = uiBg->getContentSize();
    // Half the panel's diagonal, the distance from its centre to the corner where the event button
    // sits. A panel of 60 x 80 gives 50.
    radius = std::sqrt(s.width * s.width * 0.25f + s.height * s.height * 0.25f);
    closeButton = engine::Sprite::create(closeButtonPath);
    if (closeButton) {
        closeButton->setPosition(0, s.height);
        uiBg->addChild(closeButton);
    }
    eventButton = engine::Sprite::create(eventButtonPath);
    if (eventButton) {
        eventButton->setPosition(s.width, 0);
        uiBg->addChild(eventButton);
    }
}

void TouchScaleRoteComponent::onRemove() {
    TouchComponent::onRemove();
    cancelHide();
    if (uiBg) uiBg->removeFromParent();
    uiBg = eventButton = closeButton = nullptr;
}

void TouchScaleRoteComponent::onEnter() {
    TouchComponent::onEnter();
    // The base onEnter must run first: it creates the listener, which createLis sets not to
    // swallow, and marks the component running so that the hide timer does not start paused.
    if (auto* lis = dynamic_cast<engine::EventListenerTouchOneByOne*>(listener)) lis->setSwallowTouches(true);
    hideLater(kShowSeconds);
}

void TouchScaleRoteComponent::hideLater(float seconds) {
    scheduleOnce([this](float dt) { hideSchedlu(dt); }, kHideKey, seconds);
}

void TouchScaleRoteComponent::cancelHide() {
    unschedule(kHideKey);
}

void TouchScaleRoteComponent::hideSchedlu(float) {
    if (uiBg) uiBg->setVisible(false);
}

void TouchScaleRoteComponent::hideUI() {
    if (!uiBg || !uiBg->isVisible()) return;
    // Drops the pending timer too, so it cannot cut short a later showing.
    cancelHide();
    uiBg->setVisible(false);
}

void TouchScaleRoteComponent::showUI() {
    if (!uiBg || uiBg->isVisible()) return;
    uiBg->setVisible(true);
    hideLater(kReleaseSeconds);
}

void TouchScaleRoteComponent::endTouch() {
    if (eventButton) eventButton->setColor(engine::Color3::WHITE);
    if (closeButton) closeButton->setColor(engine::Color3::WHITE);
    hideLater(kReleaseSeconds);
}

bool TouchScaleRoteComponent::touchBeganLis(engine::Touch* touch, engine::Event*) {
    if (!uiBg) return false;
    const engine::Vec2& p = touch->getLocation();
    if (!uiBg->isVisible()) {
        touchMode = 2;
        if (isPointInNode(getOwner(), p)) {
            uiBg->setVisible(true);
            hideLater(kShowSeconds);
        }
        // The touch that wakes the panel is not taken, so it cannot press a button that has just
        // appeared.
        return false;
    }
    engine::Sprite* held = nullptr;
    // A button whose picture failed to load is null and counts as not hit. The close button is
    // tested first and wins where the two overlap.
    if (isPointInNode(closeButton, p)) {
        held = closeButton;
        touchMode = 1;
    } else if (isPointInNode(eventButton, p)) {
        held = eventButton;
        touchMode = 0;
    } else {
        return false;
    }
    // The panel must not vanish under a held button; endTouch starts the timer again.
    cancelHide();
    held->setColor(engine::Color3::GRAY);
    return true;
}

void TouchScaleRoteComponent::touchMoveLis(engine::Touch* touch, engine::Event*) {
    if (touchMode != 0 || !uiBg) return;
    const engine::Size& s = uiBg->getContentSize();
    engine::Vec2 centre = uiBg->convertToWorldSpace(engine::Vec2(s.width / 2, s.height / 2));
    engine::Vec2 now = touch->getLocation() - centre;
    engine::Vec2 before = touch->getPreviousLocation() - centre;
    engine::Node* owner = getOwner();
    // The scale is set from the finger's distance, not added up move by move: with radius 50, a
    // finger 75 points from the centre asks for 1.5 before clamping. The rotation does add up, by
    // the angle between the last two finger positions.
    owner->setScale(std::clamp(now.length() / radius, kMinScale, kMaxScale));
    owner->setRotation(owner->getRotation() - before.getAngle(now) * kDegreesPerRadian);
}

void TouchScaleRoteComponent::touchEndLis(engine::Touch*, engine::Event*) {
    endTouch();
    if (touchMode != 1) return;
    // Removing the owner drops its components: both stay alive until this
    // handler is done with them.
    engine::Node* owner = getOwner();
    owner->retain();
    retain();
    // Runs while the owner is still in its parent, so the callback can look at its surroundings.
    if (closeCall) closeCall(owner);
    owner->removeFromParent();
    // May destroy this component, so the owner is released through the local pointer and no member
    // is used after this.
    release();
    owner->release();
}

void TouchScaleRoteComponent::touchCanceLis(engine::Touch*, engine::Event*) {
    endTouch();
}
