/*
 * Turns each reading passed on by the base class into an absolute rotation of the owner.
 */
#include "widgets/AccleRoteComponent.h"

#include <algorithm>

#include "engine/scene/Node.h"

DynClassInfo AccleRoteComponent::_classInfo("AccleRoteComponent", &AccleRoteComponent::createObject);

AccleRoteComponent* AccleRoteComponent::create() {
    return engine::createObject<AccleRoteComponent>([](AccleRoteComponent* c) { return c->init(); });
}

AccleRoteComponent::AccleRoteComponent() {
    setName(ACCLE_ROTE_COMPONENT);
}

void AccleRoteComponent::onAccle(const engine::Acceleration& reading) {
    // With magnification 1, x 0.5 gives t 0.75, which is 15 degrees in the range -30 to 30; x 3
    // gives 2, clamped to 1, so 30 degrees.
    float t = std::clamp((float(reading.x) * magnification + 1) / 2, 0.0f, 1.0f);
    getOwner()->setRotation(startRotation + (endRotation - startRotation) * t);
}
