// The harness resets the event dispatcher at every start, which drops the
// back key's listener, while the back-key object (made once a process, never
// destroyed) only registers it when it is made. So the first start makes the
// object, as the game makes it early, and every later start registers its
// listener again: each test begins with the back key heard, as in a fresh run.

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/KeyBackEvent.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/testing/Harness.h"

namespace {

engine::EventListener* backKeyListener = nullptr;

void putBackTheBackKey() {
    using engine::EventListener;
    if (backKeyListener) {
        engine::EventDispatcher::instance().addListener(backKeyListener, 1);  // its priority at making
        return;
    }
    KeyBackEvent::getInstance();
    // Just made on the fresh engine: its listener is the only keyboard one.
    const std::vector<EventListener*> keyboard = engine::Harness::listeners(EventListener::Type::Keyboard);
    if (keyboard.size() != 1) {
        std::fprintf(stderr, "test support: the back key's listener was not found after the first start\n");
        std::abort();
    }
    backKeyListener = keyboard.front();
    backKeyListener->retain();
}

[[maybe_unused]] const bool kHooked = (engine::Harness::addStartHook(putBackTheBackKey), true);

}  // namespace
