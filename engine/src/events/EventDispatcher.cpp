/*
 * Registers listeners and delivers touch, key, custom and acceleration events to them. Each
 * dispatch builds an ordered, retained snapshot and rechecks every listener just before calling
 * it, so handlers may add, remove or pause listeners freely. Listeners added meanwhile wait in a
 * pending list until the outermost dispatch ends. A touch lives from its press to its release: the
 * press creates the Touch and lets listeners claim its id, and later phases reach only the
 * claimants. Nodes serve as lookup keys and are dropped from the tables when they are destroyed.
 */
#include "engine/events/EventDispatcher.h"

#include <algorithm>
#include <map>
#include <unordered_map>
#include <unordered_set>

#include "engine/base/Log.h"
#include "engine/base/RefVector.h"
#include "engine/events/CustomEvent.h"
#include "engine/events/Device.h"
#include "engine/events/EventListenerAcceleration.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/Touch.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace engine {

// A registered listener sits in either listeners or pending and is retained once for that. byNode
// is a second index over the node-bound ones and holds no reference of its own.
struct EventDispatcher::Impl {
    // Active listeners in registration order, and those added during a
    // dispatch that join when the outermost one ends. Both retain.
    std::vector<EventListener*> listeners;
    std::vector<EventListener*> pending;
    // Scene-graph listeners (active and pending) by node, in registration order.
    std::unordered_map<const Ref*, std::vector<EventListener*>> byNode;
    // Plain addresses, not retained. forget must erase a destroyed node's entry, or a new node at
    // the same address would start out paused.
    std::unordered_set<const Ref*> paused;
    std::map<int, Touch*> touches;  // retained while down
    bool enabled = true;
    // Number of dispatches now on the call stack. Above 0, add sends new listeners to pending.
    int depth = 0;

    bool isPending(const EventListener* l) const {
        return std::find(pending.begin(), pending.end(), l) != pending.end();
    }

    // A listener bound to a node also needs that node running and not paused; one with a fixed
    // priority has no node, so neither condition applies to it.
    bool isEligible(const EventListener* l) const {
        if (!l->registered_ || !l->enabled_ || !l->checkAvailable() || isPending(l)) return false;
        if (!l->node_) return true;
        return l->node_->isRunning() && !paused.count(l->nodeKey_);
    }

    // A non-null name implies the Custom type at each call, which is what makes the cast to
    // EventListenerCustom valid.
    static bool matches(const EventListener* l, EventListener::Type type, const std::string* name) {
        if (l->getType() != type) return false;
        return !name || static_cast<const EventListenerCustom*>(l)->getEventName() == *name;
    }

    // Appends the node's subtree in reverse draw order: children with z >= 0
    // (a suffix of the sorted children) back to front, the node itself, then
    // the children with z < 0 back to front.
    void collectFrontToBack(Node* node, EventListener::Type type, const std::string* name,
                            std::vector<EventListener*>& out) const {
        const auto& children = node->getChildren().raw();
        size_t i = children.size();
        // Leaves i as the number of children with negative z, which the second loop then walks.
        // With z orders -1, 0 and 2 the visit is 2, 0, the node itself, then -1.
        while (i > 0 && children[i - 1]->getLocalZOrder() >= 0)
            collectFrontToBack(children[--i], type, name, out);
        auto it = byNode.find(node);
        if (it != byNode.end()) {
            for (EventListener* l : it->second)
                if (matches(l, type, name)) out.push_back(l);
        }
        while (i > 0) collectFrontToBack(children[--i], type, name, out);
    }

    // Builds the calling order: negative fixed priorities, then the running scene's nodes front to
    // back, then positive ones. Priorities 5, -1, 1 and -3 give -3, -1, the scene, 1, 5. The
    // result can include pending, paused or disabled listeners, which callers filter with
    // isEligible.
    std::vector<EventListener*> ordered(EventListener::Type type, const std::string* name) const {
        std::vector<EventListener*> below, above;
        for (EventListener* l : listeners) {
            // Priority 0 marks a node-bound listener; its place comes from the tree walk instead.
            if (l->fixedPriority_ == 0 || !matches(l, type, name)) continue;
            (l->fixedPriority_ < 0 ? below : above).push_back(l);
        }
        auto byPriority = [](const EventListener* a, const EventListener* b) {
            return a->fixedPriority_ < b->fixedPriority_;
        };
        // The sort must be stable so that equal priorities keep their registration order.
        std::stable_sort(below.begin(), below.end(), byPriority);
        std::stable_sort(above.begin(), above.end(), byPriority);
        std::vector<EventListener*> out = std::move(below);
        Scene* running = Director::instance().getRunningScene();
        if (running && !byNode.empty()) collectFrontToBack(running, type, name, out);
        out.insert(out.end(), above.begin(), above.end());
        return out;
    }

    bool add(EventListener* l, Node* node, int fixedPriority) {
        if (!l) {
            warn("EventDispatcher: null listener refused");
            return false;
        }
        // A second registration would put the listener in the containers twice and unbalance the
        // single release in unregister.
        if (l->registered_) {
            warn("EventDispatcher: listener already registered");
            return false;
        }
        if (!l->checkAvailable())
            warn("EventDispatcher: listener without its required callback is never called");
        l->registered_ = true;
        l->node_ = node;
        l->nodeKey_ = node;
        l->fixedPriority_ = fixedPriority;
        if (l->getType() == EventListener::Type::TouchOneByOne)
            static_cast<EventListenerTouchOneByOne*>(l)->claimed_.clear();
        // This reference belongs to the dispatcher and is given back by unregister.
        l->retain();
        (depth > 0 ? pending : listeners).push_back(l);
        if (node) {
            node->setWatchedByServices();
            byNode[node].push_back(l);
        }
        return true;
    }

    // Every listener of the node and its explicit pause (the node is gone).
    void forget(const Ref* key) {
        paused.erase(key);
        std::vector<EventListener*> batch;
        collectForTarget(key, batch);
        unregisterAll(batch);
    }

    void activatePending() {
        std::vector<EventListener*> joining;
        joining.swap(pending);
        listeners.insert(listeners.end(), joining.begin(), joining.end());
    }

    // Unlinks a registered listener from every container, then releases it
    // (last, because the release may run arbitrary destructors).
    void unregister(EventListener* l) {
        // Null and already removed listeners are ignored, so a batch may name one that an earlier
        // release has removed in the meantime.
        if (!l || !l->registered_) return;
        // Cleared first: an outer dispatch that still holds this listener in its snapshot sees the
        // flag in isEligible and skips it.
        l->registered_ = false;
        auto drop = [l](std::vector<EventListener*>& v) {
            v.erase(std::remove(v.begin(), v.end(), l), v.end());
        };
        drop(listeners);
        drop(pending);
        if (l->nodeKey_) {
            auto it = byNode.find(l->nodeKey_);
            if (it != byNode.end()) {
                drop(it->second);
                // Empty entries are erased so that byNode.empty() stays meaningful; ordered uses
                // it to skip the tree walk.
                if (it->second.empty()) byNode.erase(it);
            }
        }
        if (l->getType() == EventListener::Type::TouchOneByOne)
            static_cast<EventListenerTouchOneByOne*>(l)->claimed_.clear();
        l->node_ = nullptr;
        l->nodeKey_ = nullptr;
        l->release();
    }

    // Removes a batch; each stays alive until all are unlinked.
    void unregisterAll(const std::vector<EventListener*>& batch) {
        // The batch holds bare pointers. Releasing one listener can run a destructor that removes
        // another from the same batch, and without these references the loop would then touch a
        // freed object.
        Vector<EventListener*> held;
        for (EventListener* l : batch) held.pushBack(l);
        for (EventListener* l : held) unregister(l);
    }

    void collectForTarget(const Ref* key, std::vector<EventListener*>& out) const {
        auto it = byNode.find(key);
        if (it != byNode.end()) out.insert(out.end(), it->second.begin(), it->second.end());
    }

    template <class F>
    static void forSubtree(Node* node, bool recursive, F f) {
        f(node);
        if (!recursive) return;
        for (Node* child : node->getChildren()) forSubtree(child, true, f);
    }

    // Pending listeners hold no claims: only the active ones are looked at.
    void dropClaims(int touchId) {
        for (EventListener* l : listeners)
            if (l->getType() == EventListener::Type::TouchOneByOne)
                static_cast<EventListenerTouchOneByOne*>(l)->dropClaim(touchId);
    }

    void releaseTouch(int touchId) {
        auto it = touches.find(touchId);
        if (it == touches.end()) return;
        Touch* t = it->second;
        // Taken out of the map before the release, so that findTouch cannot return a Touch that
        // has just been freed.
        touches.erase(it);
        t->release();
    }

    // Calls `call(listener)` for every eligible listener in order until the
    // event is stopped or `call` returns true (the listener swallowed it).
    // Eligibility is checked again right before each call, so a listener
    // removed or paused by an earlier handler is not called.
    template <class F>
    void dispatch(Event& event, EventListener::Type type, const std::string* name, F call) {
        // Raised before any handler runs. A handler may dispatch again, which takes depth to 2,
        // and only the return to 0 lets pending listeners join.
        ++depth;
        // A listener removed and added again meanwhile is pending, so skipped.
        Vector<EventListener*> snapshot;
        // Retained copies: handlers may change the live lists, and a listener removed by a handler
        // must still be readable when its turn comes.
        for (EventListener* l : ordered(type, name)) snapshot.pushBack(l);
        for (size_t i = 0; i < snapshot.size() && !event.isStopped(); ++i) {
            EventListener* l = snapshot.at(i);
            if (!isEligible(l)) continue;
            // Kept in a local because unregister clears l->node_ if the handler removes the
            // listener, yet the node still has to be released afterwards.
            Node* node = l->node_;
            if (node) node->retain();
            event.setCurrentTarget(node);
            bool swallowed = call(l);
            event.setCurrentTarget(nullptr);
            if (node) node->release();
            if (swallowed) break;
        }
        // Joining only at the outermost level keeps a listener added by a handler from receiving
        // the event that caused it to be added.
        if (--depth == 0) activatePending();
    }
};

// A destroyed node takes its listeners and its pause with it, so nothing
// keeps a pointer to freed memory even when the node's own teardown skipped
// the removal. The object is only a Ref by now: it is used as a key alone.
void EventDispatcher::forgetDestroyed(Ref* obj) {
    instance().impl_->forget(obj);
}

EventDispatcher::EventDispatcher() : impl_(new Impl) {
    Ref::addDestroyHook(&forgetDestroyed);
}

EventDispatcher& EventDispatcher::instance() {
    // Allocated once and never deleted, so the destroy hook can still use it for objects that die
    // during program exit.
    static auto* d = new EventDispatcher;
    return *d;
}

// ---- registration -----------------------------------------------------------

bool EventDispatcher::addListener(EventListener* listener, Node* node) {
    if (!node) {
        warn("EventDispatcher: scene-graph listener without a node refused");
        return false;
    }
    // The 0 is the marker ordered uses to leave this listener to the tree walk.
    return impl_->add(listener, node, 0);
}

bool EventDispatcher::addListener(EventListener* listener, int fixedPriority) {
    if (fixedPriority == 0) {
        warn("EventDispatcher: fixed priority 0 is reserved for scene-graph listeners");
        return false;
    }
    return impl_->add(listener, nullptr, fixedPriority);
}

EventListenerCustom* EventDispatcher::addCustomListener(const std::string& eventName,
                                                        EventListenerCustom::Callback callback) {
    EventListenerCustom* l = EventListenerCustom::create(eventName, std::move(callback));
    // Priority 1 runs after the negative priorities. The dispatcher's own reference keeps the
    // listener alive, and null comes back if it could not be made or added.
    return l && addListener(l, 1) ? l : nullptr;
}

void EventDispatcher::removeListener(EventListener* listener) {
    impl_->unregister(listener);
}

void EventDispatcher::removeEventListenersForTarget(Node* target, bool recursive) {
    if (!target) return;
    std::vector<EventListener*> batch;
    // Collects first and unregisters afterwards, since unregistering edits the byNode lists being
    // read. A pause set on these nodes is left as it is.
    Impl::forSubtree(target, recursive, [&](Node* n) { impl_->collectForTarget(n, batch); });
    impl_->unregisterAll(batch);
}

void EventDispatcher::removeCustomListeners(const std::string& eventName) {
    std::vector<EventListener*> batch;
    // Pending listeners are searched too, so one added earlier in the current dispatch never
    // becomes active.
    for (auto* v : {&impl_->listeners, &impl_->pending})
        for (EventListener* l : *v)
            if (Impl::matches(l, EventListener::Type::Custom, &eventName)) batch.push_back(l);
    impl_->unregisterAll(batch);
}

void EventDispatcher::removeAllListeners() {
    std::vector<EventListener*> batch = impl_->listeners;
    batch.insert(batch.end(), impl_->pending.begin(), impl_->pending.end());
    impl_->unregisterAll(batch);
}

void EventDispatcher::pauseEventListenersForTarget(Node* target, bool recursive) {
    if (!target) return;
    // Only nodes in the subtree at this moment are marked; a child added later is not paused. The
    // mark is not counted, so one resume undoes several pauses.
    Impl::forSubtree(target, recursive, [&](Node* n) {
        n->setWatchedByServices();
        impl_->paused.insert(n);
    });
}

void EventDispatcher::resumeEventListenersForTarget(Node* target, bool recursive) {
    if (!target) return;
    Impl::forSubtree(target, recursive, [&](Node* n) { impl_->paused.erase(n); });
}

bool EventDispatcher::isTargetPaused(const Node* target) const {
    return impl_->paused.count(target) > 0;
}

void EventDispatcher::setEnabled(bool on) {
    impl_->enabled = on;
}
bool EventDispatcher::isEnabled() const {
    return impl_->enabled;
}

// ---- dispatch ---------------------------------------------------------------

bool EventDispatcher::dispatchTouch(TouchPhase phase, int touchId, const Vec2& location) {
    // The result tells whether the touch was processed, not whether a listener took it: a press
    // that nobody claims still returns true.
    Impl& d = *impl_;
    if (!d.enabled) {
        // The lift is dropped, but the finger is up: it is no longer down
        // (its claims stay until the next press on its id), so no widget
        // waits for it.
        if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) d.releaseTouch(touchId);
        return false;
    }
    Touch* touch = nullptr;
    if (phase == TouchPhase::Began) {
        // A press on an id still down means its release was never delivered
        // (dropped while the switch was off): the old claims are stale.
        d.dropClaims(touchId);
        d.releaseTouch(touchId);
        touch = Touch::create(touchId, location);
        if (!touch) return false;
        // This reference belongs to the touches map and is dropped by releaseTouch.
        touch->retain();
        d.touches[touchId] = touch;
    } else {
        auto it = d.touches.find(touchId);
        // A move or release without a known press is ignored, for example when the press came
        // while the dispatcher was off.
        if (it == d.touches.end()) return false;
        touch = it->second;
        touch->moveTo(location);
    }
    touch->retain();  // a handler may reset the dispatcher
    Event event(Event::Type::Touch);
    const auto type = EventListener::Type::TouchOneByOne;
    if (phase == TouchPhase::Began && Director::instance().isRunningSceneSettling()) {
        // Down, but claimed by nobody: its moves and its release reach no one either.
    } else if (phase == TouchPhase::Began) {
        d.dispatch(event, type, nullptr, [&](EventListener* base) {
            auto* l = static_cast<EventListenerTouchOneByOne*>(base);
            if (!l->onTouchBegan(touch, &event)) return false;
            // A handler may remove its own listener. A claim stored on it then would stay behind,
            // because dropClaims walks only the active listeners.
            if (l->registered_) l->claim(touchId);
            // Swallowing takes effect only after a claim: listeners later in the order never see
            // the press, hold no claim, and so get no moves or release either.
            return l->swallow_;
        });
    } else {
        // Picks the callback by phase once, so the three later phases share one loop.
        auto member = phase == TouchPhase::Moved   ? &EventListenerTouchOneByOne::onTouchMoved
                      : phase == TouchPhase::Ended ? &EventListenerTouchOneByOne::onTouchEnded
                                                   : &EventListenerTouchOneByOne::onTouchCancelled;
        d.dispatch(event, type, nullptr, [&](EventListener* base) {
            auto* l = static_cast<EventListenerTouchOneByOne*>(base);
            if (!l->hasClaimed(touchId)) return false;
            // A missing callback is passed over, but a swallowing claimant still ends the
            // dispatch.
            if (auto& cb = l->*member) cb(touch, &event);
            return l->swallow_;
        });
        if (phase != TouchPhase::Moved) {
            d.dropClaims(touchId);
            // A handler may have reset the dispatcher or started a new press on this id. The map
            // entry is released only if it is still this Touch.
            if (d.touches.count(touchId) && d.touches[touchId] == touch) d.releaseTouch(touchId);
        }
    }
    touch->release();
    return true;
}

// The lambda returns false each time, so a key reaches the eligible keyboard listeners in order
// unless one stops the event.
bool EventDispatcher::dispatchKey(int code, bool pressed) {
    Impl& d = *impl_;
    if (!d.enabled) return false;
    Event event(Event::Type::Keyboard);
    d.dispatch(event, EventListener::Type::Keyboard, nullptr, [&](EventListener* base) {
        auto* l = static_cast<EventListenerKeyboard*>(base);
        if (auto& cb = pressed ? l->onKeyPressed : l->onKeyReleased) cb(code, &event);
        return false;
    });
    return true;
}

bool EventDispatcher::dispatchKeyPressed(int code) {
    return dispatchKey(code, true);
}
bool EventDispatcher::dispatchKeyReleased(int code) {
    return dispatchKey(code, false);
}

bool EventDispatcher::dispatchCustomEvent(const std::string& eventName, void* userData) {
    if (!impl_->enabled) return false;
    CustomEvent event(eventName, userData);
    // userData is passed on as a bare pointer and must stay valid until the handlers have run.
    impl_->dispatch(event, EventListener::Type::Custom, &eventName, [&](EventListener* base) {
        static_cast<EventListenerCustom*>(base)->callback_(&event);
        return false;
    });
    return true;
}

bool EventDispatcher::dispatchAcceleration(const Acceleration& reading) {
    if (!impl_->enabled || !Device::isAccelerometerEnabled()) return false;
    // Handlers get a pointer to this one copy, so a change made by one is seen by the next while
    // the caller's reading stays as it was.
    Acceleration value = reading;
    Event event(Event::Type::Acceleration);
    impl_->dispatch(event, EventListener::Type::Acceleration, nullptr, [&](EventListener* base) {
        static_cast<EventListenerAcceleration*>(base)->callback_(&value, &event);
        return false;
    });
    return true;
}

// ---- inspection -------------------------------------------------------------

std::vector<EventListener*> EventDispatcher::listenersInDispatchOrder(EventListener::Type type) const {
    std::vector<EventListener*> out;
    // Shows whom a dispatch started now would consider, leaving out pending, paused and disabled
    // listeners.
    for (EventListener* l : impl_->ordered(type, nullptr))
        if (impl_->isEligible(l)) out.push_back(l);
    return out;
}

size_t EventDispatcher::listenerCount() const {
    return impl_->listeners.size() + impl_->pending.size();
}

Touch* EventDispatcher::findTouch(int touchId) const {
    auto it = impl_->touches.find(touchId);
    return it == impl_->touches.end() ? nullptr : it->second;
}

bool EventDispatcher::isDown(const Touch* touch) const {
    // Compares objects, not ids: after a new press on the same id, the older Touch is no longer
    // down.
    return touch && findTouch(touch->getID()) == touch;
}

int EventDispatcher::claimCount(int touchId) const {
    int n = 0;
    for (EventListener* l : impl_->listeners)
        if (l->getType() == EventListener::Type::TouchOneByOne &&
            static_cast<EventListenerTouchOneByOne*>(l)->hasClaimed(touchId))
            ++n;
    return n;
}

bool EventDispatcher::isDispatching() const {
    return impl_->depth > 0;
}

// depth is left alone because a handler may call this, and the dispatch around it still has to
// count back to 0.
void EventDispatcher::resetForTests() {
    removeAllListeners();
    impl_->paused.clear();
    while (!impl_->touches.empty()) impl_->releaseTouch(impl_->touches.begin()->first);
    impl_->enabled = true;
}

}  // namespace engine
