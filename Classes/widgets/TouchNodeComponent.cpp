/*
 * Passes touch phases to touchCall after testing each one against the owner's rectangle through
 * overOwner.
 */
#include "widgets/TouchNodeComponent.h"

#include "engine/events/Touch.h"

TouchNodeComponent* TouchNodeComponent::create() {
    return engine::createObject<TouchNodeComponent>([](TouchNodeComponent* c) { return c->init(); });
}

TouchNodeComponent::TouchNodeComponent() {
    setName(TOUCH_NODE_COMPONENT);
}

bool TouchNodeComponent::overOwner(engine::Touch* touch) const {
    return isPointInNode(getOwner(), touch->getLocation());
}

bool TouchNodeComponent::touchBeganLis(engine::Touch* touch, engine::Event*) {
    if (!overOwner(touch)) return false;
    report(TOUCH_BEGAN);
    return true;
}

void TouchNodeComponent::touchMoveLis(engine::Touch* touch, engine::Event*) {
    if (overOwner(touch)) report(TOUCH_MOVED);
}

// A finger lifted outside the owner reports nothing, so a touchCall that saw TOUCH_BEGAN must not
// count on a matching end. A finger that slides off and back is reported again.
void TouchNodeComponent::touchEndLis(engine::Touch* touch, engine::Event*) {
    if (overOwner(touch)) report(TOUCH_ENDED);
}

void TouchNodeComponent::touchCanceLis(engine::Touch* touch, engine::Event*) {
    if (overOwner(touch)) report(TOUCH_CANCELLED);
}
