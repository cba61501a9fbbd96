#pragma once
// Base of the behaviours a screen attaches to a node as components. Each one
// gets its own event listener (asked of createLis the first time the owner
// enters the running scene) ranked just above the owner through an empty
// child node of the owner, `eventNode`; its timers run only while the owner
// is in the running scene; the listener follows the enabled flag.
//
// Removal from the owner takes the listener out of the dispatcher and the
// event node out of the owner and forgets both, so a later add makes them
// anew. Destruction also drops every timer aimed at the component.

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Scheduler.h"
#include "widgets/DynObject.h"

namespace engine {
class EventDispatcher;
class EventListener;
class Node;
}  // namespace engine

class PXComponent : public engine::Component, public DynObject {
  public:
    static PXComponent* create();
    static DynObject* createObject() { return create(); }
    static DynClassInfo _classInfo;

    PXComponent();
    ~PXComponent() override;

    void onEnter() override;
    void onExit() override;
    void onAdd() override;
    void onRemove() override;
    void setEnabled(bool on) override;
    DynClassInfo* getClassInfo() override { return &_classInfo; }

    /// Moves the listener to a fixed priority (not 0); nothing without one.
    virtual void setTouchPorit(int priority);
    /// The listener to use, registered by the subclass; none here.
    virtual engine::EventListener* createLis() { return nullptr; }

    /// A non-null dispatcher other than the current one replaces it; a
    /// listener already registered stays with the old one.
    void setDispatche(engine::EventDispatcher* d);

    engine::EventListener* getListener() const { return listener; }
    engine::Node* getEventNode() const { return eventNode; }
    bool isOwnerRunning() const { return isRunning; }

  protected:
    /// A one-shot timer of this component; created paused while the owner is
    /// out of the running scene.
    void scheduleOnce(const engine::Scheduler::Callback& cb, const std::string& key, float delay);
    /// A repeating timer (interval in seconds), paused likewise.
    void scheduleRepeat(const engine::Scheduler::Callback& cb, const std::string& key, float interval);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;

    engine::EventListener* listener = nullptr;
    engine::EventDispatcher* dispatcher = nullptr;
    engine::Scheduler* scheduler = nullptr;
    bool isRunning = false;
    engine::Node* eventNode = nullptr;

  private:
    void dropListener();
};
