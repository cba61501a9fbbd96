#pragma once
// An event addressed by name, with an opaque payload of the sender's.

#include <string>

#include "engine/events/Event.h"

namespace engine {

class CustomEvent : public Event {
  public:
    CustomEvent(std::string name, void* userData)
        : Event(Type::Custom), name_(std::move(name)), userData_(userData) {}

    const std::string& getEventName() const { return name_; }
    void* getUserData() const { return userData_; }

  private:
    std::string name_;
    void* userData_;
};

}  // namespace engine
