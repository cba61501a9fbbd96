/*
 * Builds acceleration listeners through createObject, moving the callback in during setup;
 * EventDispatcher runs it per reading.
 */
#include "engine/events/EventListenerAcceleration.h"

namespace engine {

EventListenerAcceleration* EventListenerAcceleration::create(Callback callback) {
    return createObject<EventListenerAcceleration>([&](EventListenerAcceleration* l) {
        l->callback_ = std::move(callback);
        return true;
    });
}

}  // namespace engine
