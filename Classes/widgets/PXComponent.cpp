/*
 * Ties an event listener, a marker node and a set of timers to the life of the component's owner.
 * onAdd must come before onEnter, because a createLis that ranks its listener by eventNode needs
 * that node to exist. isRunning carries the owner's state to the timers: schedules made while it
 * is false start paused, and onEnter resumes them.
 */
#include "widgets/PXComponent.h"

#include <new>

#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

DynClassInfo PXComponent::_classInfo("PXComponent", &PXComponent::createObject);

PXComponent* PXComponent::create() {
    return engine::createObject<PXComponent>([](PXComponent* c) { return c->init(); });
}

PXComponent::PXComponent()
    : dispatcher(&engine::Director::instance().getEventDispatcher()),
      scheduler(&engine::Director::instance().getScheduler()) {}

PXComponent::~PXComponent() {
    dropListener();
    scheduler->unscheduleAllForTarget(this);
    scheduler->resumeTarget(this);  // forget the pause mark with the entries
    if (eventNode) eventNode->release();
}

void PXComponent::onAdd() {
    Component::onAdd();
    if (!eventNode) {
        eventNode = engine::Node::create();
        eventNode->retain();
        getOwner()->addChild(eventNode);
    }
    if (isRunning) scheduler->resumeTarget(this);
}

void PXComponent::onEnter() {
    Component::onEnter();
    isRunning = true;
    if (!listener) {
        listener = createLis();
        if (listener) listener->retain();
    }
    // The enabled flag may have been changed before the listener existed, when setEnabled had
    // nothing to pass it to, so it is copied here.
    if (listener) listener->setEnabled(isEnabled());
    scheduler->resumeTarget(this);
}

void PXComponent::onExit() {
    Component::onExit();
    isRunning = false;
    scheduler->pauseTarget(this);
}

void PXComponent::onRemove() {
    Component::onRemove();
    scheduler->pauseTarget(this);
    // The listener goes before the event node it may be ranked by.
    dropListener();
    if (eventNode) {
        eventNode->removeFromParent();
        eventNode->release();
        eventNode = nullptr;
    }
}

void PXComponent::setEnabled(bool on) {
    Component::setEnabled(on);
    if (listener) listener->setEnabled(on);
}

// The component's own reference keeps the listener alive between the removal and the new
// registration. Before the first onEnter there is no listener, so a priority set then is not
// remembered.
void PXComponent::setTouchPorit(int priority) {
    if (!listener) return;
    dispatcher->removeListener(listener);
    dispatcher->addListener(listener, priority);
}

void PXComponent::setDispatche(engine::EventDispatcher* d) {
    if (d && d != dispatcher) dispatcher = d;
}

// Both onRemove and the destructor come here; the null left behind makes a second call harmless
// and lets onEnter ask createLis again.
void PXComponent::dropListener() {
    if (!listener) return;
    dispatcher->removeListener(listener);
    listener->release();
    listener = nullptr;
}

void PXComponent::scheduleOnce(const engine::Scheduler::Callback& cb, const std::string& key, float delay) {
    scheduler->schedule(cb, static_cast<engine::Ref*>(this), 0, 0, delay, !isRunning, key);
}

void PXComponent::scheduleRepeat(const engine::Scheduler::Callback& cb, const std::string& key,
                                 float interval) {
    scheduler->schedule(cb, static_cast<engine::Ref*>(this), interval, engine::Scheduler::kRepeatForever, 0,
                        !isRunning, key);
}

void PXComponent::unschedule(const std::string& key) {
    scheduler->unschedule(key, static_cast<engine::Ref*>(this));
}

bool PXComponent::isScheduled(const std::string& key) const {
    return scheduler->isScheduled(key, static_cast<const engine::Ref*>(this));
}
