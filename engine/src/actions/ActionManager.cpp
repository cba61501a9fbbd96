/*
 * Runs actions on nodes. Each target with actions has one Element, which update() visits in the
 * order of creation and other calls find by target pointer. Steps may add or remove actions, or
 * destroy targets, while those loops run, so removal only nulls a slot or marks an element dead,
 * and sweep() compacts the lists once no loop is active. The manager holds one reference on each
 * listed action, taken in addAction and given back when the action leaves the list.
 */
#include "engine/actions/ActionManager.h"

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {

// The actions of one target, in run order. Removed actions leave a null slot
// until the next sweep, so the update loop never sees the list shift.
struct Element {
    Node* target = nullptr;
    // The target as a plain Ref pointer, the form in which the destroy hook reports it.
    const Ref* key = nullptr;
    std::vector<Action*> actions;
    // Mirrors the target's membership in Impl::paused, so the update loop needs no lookup.
    bool paused = false;
    bool dead = false;  // the target was destroyed
};

}  // namespace

struct ActionManager::Impl {
    // Owned through pointers, so an Element& held by update() stays valid when an action adds a
    // new target and the vector reallocates.
    std::vector<std::unique_ptr<Element>> order;  // by first action
    std::unordered_map<const Ref*, Element*> byTarget;
    // Kept apart from the elements, so a target can be paused before its first action and stays
    // paused after its last one ends.
    std::unordered_set<const Ref*> paused;
    uint64_t tick = 0;
    // True while a loop is indexing the lists; sweep() must not be called by others until it is
    // false.
    bool updating = false;
    bool needsSweep = false;
    // The action now inside startWithTarget() or step(), or null. It is compared by address only.
    Action* stepping = nullptr;

    static const Ref* keyOf(const Node* n) { return n; }

    Element* find(const Node* target) const {
        auto it = byTarget.find(keyOf(target));
        return it == byTarget.end() ? nullptr : it->second;
    }

    // Ends a run: stop() when it had started, and the target is let go.
    static void finishRun(Action* a) {
        if (a->started_) {
            a->started_ = false;
            a->stop();
        }
        a->target_ = nullptr;
    }

    // Takes one action off the list and gives up the manager's reference, last of all because that
    // may destroy the action. When no loop is running, the sweep here may free e, so a caller must
    // not use it afterwards.
    void detach(Element& e, size_t index) {
        Action* a = e.actions[index];
        e.actions[index] = nullptr;
        a->inManager_ = false;
        a->managerTarget_ = nullptr;
        // The action being stepped finishes its step first; update stops it.
        if (a != stepping) finishRun(a);
        needsSweep = true;
        if (!updating) sweep();
        a->release();
    }

    // Removes the target's actions that match (only the first when asked).
    template <class Pred>
    void removeIf(const Node* target, Pred matches, bool firstOnly) {
        Element* e = find(target);
        if (!e) return;
        bool wasUpdating = updating;
        updating = true;  // hold off the sweep while scanning
        for (size_t i = 0; i < e->actions.size(); ++i) {
            if (!e->actions[i] || !matches(e->actions[i])) continue;
            detach(*e, i);
            if (firstOnly) break;
        }
        // Restored rather than cleared, because a removal made from inside update() must leave
        // that outer loop protected.
        updating = wasUpdating;
        if (!updating) sweep();
    }

    void sweep() {
        if (!needsSweep) return;
        needsSweep = false;
        std::erase_if(order, [this](const std::unique_ptr<Element>& e) {
            // Null slots go first, so an element that holds nothing else counts as empty and is
            // dropped.
            std::erase(e->actions, nullptr);
            if (!e->dead && !e->actions.empty()) return false;
            auto it = byTarget.find(e->key);
            // A new node may already occupy a destroyed target's address, so the entry goes only
            // if it still points to this element.
            if (it != byTarget.end() && it->second == e.get()) byTarget.erase(it);
            return true;
        });
    }

    // Steps the target's actions in list order. The extra reference keeps the target alive when an
    // action drops the last other one, so the loop can go on reading it.
    void stepElement(Element& e, double dt) {
        Node* target = e.target;
        target->retain();
        for (size_t j = 0; j < e.actions.size(); ++j) {
            Action* a = e.actions[j];
            // An action added during tick 7 is stamped 7 and skipped here; it first runs when
            // update() has moved on to tick 8.
            if (!a || a->addedTick_ == tick) continue;
            // Checked again for each action, since the one before it may have paused the target or
            // taken it out of the running scene.
            if (e.dead || e.paused || !target->isRunning()) break;
            // If the step removes its own action, detach() releases the manager's reference; this
            // one keeps the action alive until finishRun().
            a->retain();
            stepping = a;
            // Starting waits for the first step, so the action reads the target's state at that
            // moment and not at the time it was added.
            if (!a->started_) {
                a->started_ = true;
                a->startWithTarget(target);
            }
            a->step(dt);
            // Must be cleared before detach(), which would otherwise skip finishRun() for the
            // finished action.
            stepping = nullptr;
            // The slot is compared again because the step may have removed the action and left it
            // null.
            if (j < e.actions.size() && e.actions[j] == a && a->isDone()) {
                detach(e, j);
            } else if (!a->inManager_) {
                finishRun(a);  // removed during its own step
            }
            a->release();
        }
        target->release();  // may destroy it, which marks the element dead
    }

    // The target is being destroyed: drop its actions without touching it.
    void forget(const Ref* key) {
        // Done even without an element, or a later node at the same address would start out
        // paused.
        paused.erase(key);
        auto it = byTarget.find(key);
        if (it == byTarget.end()) return;
        Element* e = it->second;
        // Unmapped now and not at the sweep, so a new node at this address gets an element of its
        // own.
        byTarget.erase(it);
        e->dead = true;
        needsSweep = true;
        std::vector<Action*> gone;
        for (Action*& a : e->actions) {
            if (!a) continue;
            a->inManager_ = false;
            a->started_ = false;
            a->target_ = nullptr;
            a->managerTarget_ = nullptr;
            gone.push_back(a);
            a = nullptr;
        }
        if (!updating) sweep();
        for (Action* a : gone) a->release();  // after the lists are consistent again
    }
};

ActionManager::ActionManager() : impl_(new Impl) {
    Ref::addDestroyHook(&ActionManager::onRefDestroyed);
}

ActionManager& ActionManager::instance() {
    static auto* m = new ActionManager;  // immortal: never destroyed, not even at exit
    return *m;
}

void ActionManager::onRefDestroyed(Ref* r) {
    instance().impl_->forget(r);
}

void ActionManager::addAction(Action* action, Node* target) {
    if (!action || !target) {
        warn("ActionManager: cannot run a null action or on a null target");
        return;
    }
    if (action->inManager_) {
        warn("ActionManager: action is already running; run a clone instead");
        return;
    }
    Impl& m = *impl_;
    Element* e = m.find(target);
    if (!e) {
        m.order.push_back(std::make_unique<Element>());
        e = m.order.back().get();
        e->target = target;
        e->key = Impl::keyOf(target);
        // Picks up a pause that was set before the target had any action.
        e->paused = m.paused.count(e->key) != 0;
        m.byTarget[e->key] = e;
        target->setWatchedByServices();
    }
    action->retain();
    action->inManager_ = true;
    action->started_ = false;
    action->addedTick_ = m.tick;
    action->managerTarget_ = target;
    action->target_ = target;
    e->actions.push_back(action);
}

void ActionManager::removeAction(Action* action) {
    if (!action || !action->inManager_) return;
    Element* e = impl_->find(action->managerTarget_);
    if (!e) return;
    auto it = std::find(e->actions.begin(), e->actions.end(), action);
    if (it != e->actions.end()) impl_->detach(*e, static_cast<size_t>(it - e->actions.begin()));
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    impl_->removeIf(
        target, [tag](const Action* a) { return a->getTag() == tag; }, true);
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
    impl_->removeIf(
        target, [tag](const Action* a) { return a->getTag() == tag; }, false);
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    impl_->removeIf(
        target, [](const Action*) { return true; }, false);
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    const Element* e = impl_->find(target);
    if (!e || e->dead) return nullptr;
    for (Action* a : e->actions)
        if (a && a->getTag() == tag) return a;
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    const Element* e = impl_->find(target);
    if (!e) return 0;
    // Counts non-null slots, since removed actions leave holes until the next sweep.
    return static_cast<size_t>(
        std::count_if(e->actions.begin(), e->actions.end(), [](Action* a) { return a; }));
}

size_t ActionManager::runningActionCount() const {
    size_t n = 0;
    // Destroyed targets are already out of byTarget, so e->target is still a live node here.
    for (const auto& [key, e] : impl_->byTarget) n += getNumberOfRunningActionsInTarget(e->target);
    return n;
}

void ActionManager::pauseTarget(Node* target) {
    if (!target) return;
    target->setWatchedByServices();
    impl_->paused.insert(Impl::keyOf(target));
    if (Element* e = impl_->find(target)) e->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    impl_->paused.erase(Impl::keyOf(target));
    if (Element* e = impl_->find(target)) e->paused = false;
}

bool ActionManager::isTargetPaused(const Node* target) const {
    return impl_->paused.count(Impl::keyOf(target)) != 0;
}

void ActionManager::update(float dt) {
    Impl& m = *impl_;
    ++m.tick;  // actions stamped with this tick were added during it
    m.updating = true;
    // Fixed before the loop, so targets added by a step wait for the next update. The list cannot
    // shrink meanwhile, because sweeps are held off.
    const size_t n = m.order.size();
    for (size_t i = 0; i < n; ++i) {
        Element& e = *m.order[i];
        if (e.dead || e.paused || !e.target->isRunning()) continue;
        m.stepElement(e, dt);
    }
    m.updating = false;
    m.sweep();
}

void ActionManager::resetForTests() {
    Impl& m = *impl_;
    std::vector<std::unique_ptr<Element>> old;
    // The lists are emptied before any release, so a destructor that calls back finds a
    // consistent, empty manager.
    old.swap(m.order);
    m.byTarget.clear();
    m.paused.clear();
    m.needsSweep = false;
    for (auto& e : old)
        for (Action* a : e->actions) {
            if (!a) continue;
            a->inManager_ = false;
            a->started_ = false;
            a->target_ = nullptr;
            a->managerTarget_ = nullptr;
            a->release();
        }
}

}  // namespace engine
