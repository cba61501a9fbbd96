#pragma once
// Delivers touch, keyboard, custom and acceleration events to listeners.
// Order: fixed priorities < 0 ascending, then scene-graph listeners front-most
// first, then fixed priorities > 0 ascending; ties keep registration order.
// Listeners of nodes that are off stage, explicitly paused or not under the
// running scene are skipped.

#include <string>

namespace engine {

class Node;

class EventDispatcher {
public:
    static EventDispatcher& instance();

    /// Every listener bound to the node (and, when recursive, its descendants).
    void removeEventListenersForTarget(Node* target, bool recursive = false);
    void pauseEventListenersForTarget(Node* target, bool recursive = false);
    void resumeEventListenersForTarget(Node* target, bool recursive = false);

    /// The global switch: while off every event is dropped; claims are kept.
    void setEnabled(bool on);
    bool isEnabled() const;

    void resetForTests();

private:
    EventDispatcher();
    struct Impl;
    Impl* impl_;
};

}  // namespace engine
