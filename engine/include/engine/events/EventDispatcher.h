#pragma once
// Delivers touch, keyboard, custom and acceleration events to listeners.
//
// Order, recomputed before each dispatch: fixed priorities < 0 ascending, then
// scene-graph listeners front-most first (the reverse of the running scene's
// draw order), then fixed priorities > 0 ascending; ties keep registration
// order. Listeners that are disabled, whose node is off stage, explicitly
// paused or not under the running scene are skipped.
//
// Touches: each touch id separately. In began, a listener whose onTouchBegan
// returns true claims the touch; a swallowing claimant ends the began phase,
// a non-swallowing one lets lower listeners claim too. Moved, ended and
// cancelled reach only the claimants, in order, and a swallowing claimant
// stops the phase for lower ones; ended and cancelled drop the claims. A
// press while the running scene still settles (Director::setTouchSettleTime)
// is down but offered to no listener, so nobody ever claims it.
//
// Safety: a listener removed during a dispatch is not called later in it;
// listeners added during a dispatch join when the outermost dispatch ends.
// The listener and its node are retained while called.
//
// The global switch is a plain bool: while off every event is dropped (not
// queued) and claims are kept; a finger lifted or cancelled meanwhile is no
// longer down (findTouch, isDown), though its claimants never hear of it.

#include <string>
#include <vector>

#include "engine/base/Vec2.h"
#include "engine/events/Acceleration.h"
#include "engine/events/EventListener.h"
#include "engine/events/EventListenerCustom.h"

namespace engine {

class Node;
class Touch;

class EventDispatcher {
  public:
    enum class TouchPhase { Began, Moved, Ended, Cancelled };

    static EventDispatcher& instance();

    // ---- registration ---------------------------------------------------------
    /// Scene-graph priority: called while the node is running and under the
    /// running scene. Allowed before the node is on stage.
    bool addListener(EventListener* listener, Node* node);
    /// Fixed priority (not 0): lower is called first.
    bool addListener(EventListener* listener, int fixedPriority);
    /// A custom listener at fixed priority 1; returns it (null on failure).
    EventListenerCustom* addCustomListener(const std::string& eventName,
                                           EventListenerCustom::Callback callback);

    void removeListener(EventListener* listener);
    /// Every listener bound to the node (and, when recursive, its descendants).
    void removeEventListenersForTarget(Node* target, bool recursive = false);
    void removeCustomListeners(const std::string& eventName);
    void removeAllListeners();

    /// Explicit pause of a node's listeners (independent of being off stage).
    void pauseEventListenersForTarget(Node* target, bool recursive = false);
    void resumeEventListenersForTarget(Node* target, bool recursive = false);
    bool isTargetPaused(const Node* target) const;

    /// The global switch: while off every event is dropped; claims are kept.
    void setEnabled(bool on);
    bool isEnabled() const;

    // ---- dispatch (the host and the harness call these) ----------------------
    /// A touch phase at a design location. False when the event was dropped
    /// (switch off, or no such touch down for moved/ended/cancelled).
    bool dispatchTouch(TouchPhase phase, int touchId, const Vec2& location);
    bool dispatchKeyPressed(int code);
    bool dispatchKeyReleased(int code);
    bool dispatchCustomEvent(const std::string& eventName, void* userData = nullptr);
    /// Dropped also while the device's accelerometer is off.
    bool dispatchAcceleration(const Acceleration& reading);

    // ---- inspection -----------------------------------------------------------
    /// The listeners of a type that a dispatch now would call, in order.
    std::vector<EventListener*> listenersInDispatchOrder(EventListener::Type type) const;
    /// Registered listeners (pending additions included).
    size_t listenerCount() const;
    /// The touch with that id while it is down, or null.
    Touch* findTouch(int touchId) const;
    /// Whether this touch is still down (its end or cancel not yet dispatched).
    bool isDown(const Touch* touch) const;
    /// Listeners holding the touch with that id.
    int claimCount(int touchId) const;
    bool isDispatching() const;

    /// Tests only: forgets every listener, touch and pause; switch on.
    void resetForTests();

  private:
    EventDispatcher();
    bool dispatchKey(int code, bool pressed);
    static void forgetDestroyed(Ref* obj);
    struct Impl;
    Impl* impl_;
};

}  // namespace engine
