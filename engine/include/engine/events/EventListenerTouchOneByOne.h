#pragma once
// Touches one at a time. onTouchBegan decides whether the listener claims a
// touch (returns true); only claimants receive that touch's moved, ended and
// cancelled calls. A swallowing claimant keeps the touch from the listeners
// below it.

#include <functional>
#include <vector>

#include "engine/events/EventListener.h"

namespace engine {

class Event;
class Touch;

class EventListenerTouchOneByOne : public EventListener {
  public:
    static EventListenerTouchOneByOne* create();
    EventListenerTouchOneByOne() : EventListener(Type::TouchOneByOne) {}

    /// Required: a listener without it is never called.
    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

    void setSwallowTouches(bool on) { swallow_ = on; }
    bool isSwallowTouches() const { return swallow_; }

    bool checkAvailable() const override { return static_cast<bool>(onTouchBegan); }

    /// True while this listener holds the touch with that id.
    bool hasClaimed(int touchId) const;

  private:
    friend class EventDispatcher;
    void claim(int touchId);
    void dropClaim(int touchId);

    bool swallow_ = false;
    std::vector<int> claimed_;
};

}  // namespace engine
