/*
 * Filters accelerometer readings by enabled state and elapsed reading time, then passes them to
 * the onAccle hook. All instances share one sensor through the counter s_onStage: onEnter counts
 * an instance in, and leaveStage counts it out. The flag m_onStage makes both steps happen once
 * per stay, so exit, removal and destruction may follow one another without counting twice.
 */
#include "widgets/AccleComponent.h"

#include "engine/events/Device.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerAcceleration.h"

DynClassInfo AccleComponent::_classInfo("AccleComponent", &AccleComponent::createObject);
int AccleComponent::s_onStage = 0;

AccleComponent* AccleComponent::create() {
    return engine::createObject<AccleComponent>([](AccleComponent* c) { return c->init(); });
}

AccleComponent::AccleComponent() {
    setName(kName);
}

engine::EventListener* AccleComponent::createLis() {
    auto* lis = engine::EventListenerAcceleration::create(
        [this](engine::Acceleration* reading, engine::Event*) { accleLis(*reading); });
    if (!lis) return nullptr;
    engine::Device::setAccelerometerEnabled(true);
    dispatcher->addListener(lis, eventNode);
    return lis;
}

AccleComponent::~AccleComponent() {
    leaveStage();
}

void AccleComponent::onEnter() {
    PXComponent::onEnter();
    if (!m_onStage) {
        m_onStage = true;
        ++s_onStage;
    }
    engine::Device::setAccelerometerEnabled(true);
}

void AccleComponent::onExit() {
    leaveStage();
    PXComponent::onExit();
}

void AccleComponent::onRemove() {
    leaveStage();
    PXComponent::onRemove();
}

void AccleComponent::leaveStage() {
    if (!m_onStage) return;
    m_onStage = false;
    // With two components on stage, the first to leave takes the count from 2 to 1 and the sensor
    // stays on; the second takes it to 0.
    if (--s_onStage == 0) engine::Device::setAccelerometerEnabled(false);
}

void AccleComponent::accleLis(const engine::Acceleration& reading) {
    if (!isEnabled()) return;
    // With changeInterval 0.5 and a reading taken at 10.0, one stamped 10.25 is dropped and one
    // stamped 10.5 is taken. A dropped reading leaves lastReadingTime alone, so the wait is not
    // prolonged.
    if (hasReading && reading.timestamp - lastReadingTime < changeInterval) return;
    hasReading = true;
    lastReadingTime = reading.timestamp;
    onAccle(reading);
}

void AccleComponent::onAccle(const engine::Acceleration&) {}
