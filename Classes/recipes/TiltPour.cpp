#include "recipes/TiltPour.h"

#include "engine/events/Acceleration.h"
#include "engine/events/Device.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerAcceleration.h"
#include "engine/scene/Node.h"
#include "widgets/TouchNodeComponent.h"

void TiltPour::arm(engine::Node* container, const Handler& handler) {
    if (!container) return;
    engine::Device::setAccelerometerEnabled(true);
    engine::EventDispatcher::instance().addListener(engine::EventListenerAcceleration::create(handler),
                                                    container);
    TouchNodeComponent* reporter = TouchNodeComponent::create();
    if (!reporter) return;
    reporter->touchCall = [handler](engine::Node*, TouchComponent* self, TouchType phase) {
        if (phase != TOUCH_ENDED) return;
        self->setEnabled(false);
        // Pouring removes this reporter from the container while it is the
        // caller: it stays alive until the end of the frame, and the call
        // runs on a copy of the handler, not on this closure.
        self->retain();
        const Handler pour = handler;
        engine::Acceleration reading;
        reading.x = kTapReading;
        pour(&reading, nullptr);
        self->autorelease();
    };
    container->addComponent(reporter);
    reporter->onEnter();
}

bool TiltPour::turn(engine::Node* container, double x) {
    if (container && x <= 0) container->setRotation(static_cast<float>(x * 90));
    return x <= kPourAt;
}

void TiltPour::disarm(engine::Node* container) {
    if (!container) return;
    container->removeAllComponents();
    engine::EventDispatcher::instance().removeEventListenersForTarget(container);
}
