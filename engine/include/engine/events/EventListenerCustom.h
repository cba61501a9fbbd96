/*
 * Ties one event name to one callback; the name is publicly readable, while the callback is
 * reachable only by EventDispatcher, a friend.
 */
#pragma once
// Custom events of one name.

#include <functional>
#include <string>

#include "engine/events/EventListener.h"

namespace engine {

class CustomEvent;

class EventListenerCustom : public EventListener {
  public:
    using Callback = std::function<void(CustomEvent*)>;
    static EventListenerCustom* create(const std::string& eventName, Callback callback);
    EventListenerCustom() : EventListener(Type::Custom) {}

    const std::string& getEventName() const { return eventName_; }
    // An empty std::function converts to false; calling one would throw std::bad_function_call.
    bool checkAvailable() const override { return static_cast<bool>(callback_); }

  private:
    friend class EventDispatcher;
    std::string eventName_;
    Callback callback_;
};

}  // namespace engine
