/*
 * Keeps the touch ids a listener has claimed; EventDispatcher adds one on an accepted press and
 * checks it before passing on moves and releases.
 */
#include "engine/events/EventListenerTouchOneByOne.h"

#include <algorithm>

namespace engine {

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
    return createObject<EventListenerTouchOneByOne>([](EventListenerTouchOneByOne*) { return true; });
}

bool EventListenerTouchOneByOne::hasClaimed(int touchId) const {
    return std::find(claimed_.begin(), claimed_.end(), touchId) != claimed_.end();
}

void EventListenerTouchOneByOne::claim(int touchId) {
    // An id is stored once, however often it is claimed.
    if (!hasClaimed(touchId)) claimed_.push_back(touchId);
}

void EventListenerTouchOneByOne::dropClaim(int touchId) {
    claimed_.erase(std::remove(claimed_.begin(), claimed_.end(), touchId), claimed_.end());
}

}  // namespace engine
