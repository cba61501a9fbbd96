/*
 * Builds custom-event listeners through createObject, storing the name EventDispatcher matches on
 * and the callback it then runs.
 */
#include "engine/events/EventListenerCustom.h"

namespace engine {

EventListenerCustom* EventListenerCustom::create(const std::string& eventName, Callback callback) {
    return createObject<EventListenerCustom>([&](EventListenerCustom* l) {
        l->eventName_ = eventName;
        l->callback_ = std::move(callback);
        return true;
    });
}

}  // namespace engine
