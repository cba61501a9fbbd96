#pragma once
// Base of every listener. A listener is registered once with the dispatcher,
// either bound to a node (scene-graph priority) or with a fixed priority;
// the dispatcher retains it while registered.

#include "engine/base/Ref.h"

namespace engine {

class Node;

class EventListener : public Ref {
  public:
    enum class Type { TouchOneByOne, Keyboard, Custom, Acceleration };

    Type getType() const { return type_; }
    void setEnabled(bool on) { enabled_ = on; }
    bool isEnabled() const { return enabled_; }

    bool isRegistered() const { return registered_; }
    /// The node of a scene-graph listener; null for a fixed-priority one.
    Node* getNode() const { return node_; }
    /// 0 for a scene-graph listener.
    int getFixedPriority() const { return fixedPriority_; }

    /// False when a required callback is missing; such a listener is never called.
    virtual bool checkAvailable() const { return true; }

  protected:
    explicit EventListener(Type type) : type_(type) {}

  private:
    friend class EventDispatcher;

    Type type_;
    bool enabled_ = true;
    bool registered_ = false;
    Node* node_ = nullptr;
    const Ref* nodeKey_ = nullptr;  // the node as a Ref, safe to compare after it died
    int fixedPriority_ = 0;
};

}  // namespace engine
