#pragma once
// Accelerometer readings; they arrive only while Device's accelerometer is on.

#include <functional>

#include "engine/events/Acceleration.h"
#include "engine/events/EventListener.h"

namespace engine {

class Event;

class EventListenerAcceleration : public EventListener {
  public:
    using Callback = std::function<void(Acceleration*, Event*)>;
    static EventListenerAcceleration* create(Callback callback);
    EventListenerAcceleration() : EventListener(Type::Acceleration) {}

    bool checkAvailable() const override { return static_cast<bool>(callback_); }

  private:
    friend class EventDispatcher;
    Callback callback_;
};

}  // namespace engine
