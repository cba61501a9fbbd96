/*
 * Positions the owner from a stored start, never from where it stands now, so readings do not add
 * up and a level one brings it back.
 */
#include "widgets/AccleMoveComponent.h"

#include "engine/scene/Node.h"

DynClassInfo AccleMoveComponent::_classInfo("AccleMoveComponent", &AccleMoveComponent::createObject);

AccleMoveComponent* AccleMoveComponent::create() {
    return engine::createObject<AccleMoveComponent>([](AccleMoveComponent* c) { return c->init(); });
}

AccleMoveComponent::AccleMoveComponent() {
    setName(ACCLE_MOVE_COMPONENT);
}

void AccleMoveComponent::onEnter() {
    AccleComponent::onEnter();
    // On a later entry hasStart is already set, so a tilted position is not taken for the start.
    if (!hasStart) setStartPosition(getOwner()->getPosition());
}

void AccleMoveComponent::setStartPosition(const engine::Vec2& p) {
    startPosition = p;
    hasStart = true;
}

void AccleMoveComponent::onAccle(const engine::Acceleration& reading) {
    engine::Vec2 offset(float(reading.x) * magnification, float(reading.y) * magnification);
    // Start (100, 50), magnification 20 and reading (0.5, -1) give (110, 30).
    getOwner()->setPosition(startPosition + offset);
}
