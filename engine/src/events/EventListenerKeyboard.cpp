/*
 * Creates keyboard listeners without setting their callbacks, which is left to callers.
 */
#include "engine/events/EventListenerKeyboard.h"

namespace engine {

EventListenerKeyboard* EventListenerKeyboard::create() {
    return createObject<EventListenerKeyboard>([](EventListenerKeyboard*) { return true; });
}

}  // namespace engine
