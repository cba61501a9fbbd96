/*
 * Moves the owner along with a finger that went down on it, reporting each phase through
 * touchCall. The hit test is made at the start alone, so a finger that gets ahead of the owner
 * keeps dragging it.
 */
#include "widgets/TouchMoveComponent.h"

#include "engine/events/Touch.h"
#include "engine/scene/Node.h"

TouchMoveComponent* TouchMoveComponent::create() {
    return engine::createObject<TouchMoveComponent>([](TouchMoveComponent* c) { return c->init(); });
}

TouchMoveComponent::TouchMoveComponent() {
    setName(TOUCH_MOVE_COMPONENT);
}

bool TouchMoveComponent::touchBeganLis(engine::Touch* touch, engine::Event*) {
    if (!isPointInNode(getOwner(), touch->getLocation())) return false;
    report(TOUCH_BEGAN);
    return true;
}

void TouchMoveComponent::touchMoveLis(engine::Touch* touch, engine::Event*) {
    engine::Node* owner = getOwner();
    engine::Node* parent = owner->getParent();
    engine::Vec2 delta = touch->getDelta();
    // Subtracting two converted points leaves just the movement in the parent's units: under a
    // parent scaled by 2, a finger move of 10 shifts the owner by 5.
    if (parent)
        delta = parent->convertToNodeSpace(touch->getLocation()) -
                parent->convertToNodeSpace(touch->getPreviousLocation());
    owner->setPosition(owner->getPosition() + delta);
    report(TOUCH_MOVED);
}

void TouchMoveComponent::touchEndLis(engine::Touch*, engine::Event*) {
    report(TOUCH_ENDED);
}

void TouchMoveComponent::touchCanceLis(engine::Touch*, engine::Event*) {
    report(TOUCH_CANCELLED);
}
