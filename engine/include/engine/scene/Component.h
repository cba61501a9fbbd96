#pragma once
// A piece of behaviour attached to a node by name. The owner forwards its
// onEnter/onExit; adding never calls onEnter, so onEnter must be idempotent
// (callers start a component by hand when its owner is already running).

#include <string>

#include "engine/base/Ref.h"

namespace engine {

class Node;

class Component : public Ref {
  public:
    ENGINE_CREATE_FUNC(Component)
    Component() = default;

    virtual bool init() { return true; }
    virtual void onAdd() {}
    virtual void onRemove() {}
    virtual void onEnter() {}
    virtual void onExit() {}

    virtual void setEnabled(bool on) { enabled_ = on; }
    virtual bool isEnabled() const { return enabled_; }

    const std::string& getName() const { return name_; }
    void setName(const std::string& name) { name_ = name; }
    /// The node this component is attached to (not retained), or null.
    Node* getOwner() const { return owner_; }

  private:
    friend class Node;
    void setOwner(Node* owner) { owner_ = owner; }

    std::string name_;
    Node* owner_ = nullptr;
    bool enabled_ = true;
    // onExit delivered for the owner's current stay on stage: a component that
    // removes itself inside its own onExit is not told again.
    bool exited_ = false;
};

}  // namespace engine
