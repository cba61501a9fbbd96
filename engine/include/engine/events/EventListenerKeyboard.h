#pragma once
// Key presses and releases, by key code (KeyCode::BACK for the back key).

#include <functional>

#include "engine/events/EventListener.h"

namespace engine {

class Event;

class EventListenerKeyboard : public EventListener {
  public:
    static EventListenerKeyboard* create();
    EventListenerKeyboard() : EventListener(Type::Keyboard) {}

    std::function<void(int code, Event*)> onKeyPressed;
    std::function<void(int code, Event*)> onKeyReleased;
};

}  // namespace engine
