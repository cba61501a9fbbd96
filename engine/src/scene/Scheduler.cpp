/*
 * Runs per-frame updates, keyed timers and tasks posted from other threads. Each call to update
 * starts a new tick, then runs the actions, the node updates by priority, the timers in scheduling
 * order and last the queued tasks. Entries cancelled during a tick are only marked dead and swept
 * at its end, and entries added during it wait for the next, so callbacks may schedule and cancel
 * freely. Targets are matched by address, and a destroy hook drops the entries of a dying Ref. A
 * mutex guards the task queue alone; the other lists belong to the thread that calls update.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <iterator>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_set>
#include <vector>

#include "engine/actions/ActionManager.h"
#include "engine/base/Log.h"
#include "engine/base/MainThreadHandoff.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {

// What a timer or update calls, and whether it may run this tick.
struct Owner {
    const void* key = nullptr;  // the identity callers use
    Ref* ref = nullptr;         // retained while called; null for raw targets
    Node* node = nullptr;       // follows the node's running state
};

// A timer is identified by owner key and key string together. elapsed counts towards delay first
// and towards interval afterwards.
struct Timer {
    Owner owner;
    std::string key;
    std::shared_ptr<const Scheduler::Callback> callback;  // shared: a callback may re-schedule itself
    double interval = 0;
    double delay = 0;
    unsigned repeat = 0;
    double elapsed = 0;
    unsigned fired = 0;
    bool waitingForDelay = false;
    bool dead = false;
    uint64_t addedTick = 0;
    uint64_t generation = 0;  // bumped on every restart
};

struct UpdateEntry {
    Owner owner;
    int priority = 0;
    // Handed out at first registration and kept when the priority changes, so ties stay in
    // registration order.
    uint64_t order = 0;
    bool dead = false;
    uint64_t addedTick = 0;
};

// Lower priority numbers run first; equal ones run in order of registration.
bool updateBefore(const std::unique_ptr<UpdateEntry>& a, const std::unique_ptr<UpdateEntry>& b) {
    return a->priority != b->priority ? a->priority < b->priority : a->order < b->order;
}

Owner ownerOf(Ref* ref) {
    Owner o;
    o.key = ref;
    o.ref = ref;
    // Null for a Ref that is not a Node; such a target has no running state and is held back by a
    // pause alone.
    o.node = dynamic_cast<Node*>(ref);
    if (ref) ref->setWatchedByServices();
    return o;
}

}  // namespace

struct Scheduler::Impl {
    std::vector<std::unique_ptr<Timer>> timers;         // scheduling order
    std::vector<std::unique_ptr<UpdateEntry>> updates;  // by (priority, order)
    std::unordered_set<const void*> paused;
    uint64_t tick = 0;
    uint64_t nextOrder = 0;
    bool updating = false;
    bool needsSweep = false;
    bool sweeping = false;

    std::mutex queueMutex;
    std::vector<std::function<void()>> queue;
    // Starts as the constructing thread and is stored again by each update.
    std::atomic<std::thread::id> mainThread{std::this_thread::get_id()};

    bool mayRun(const Owner& o) const {
        if (o.node && !o.node->isRunning()) return false;
        return paused.empty() || !paused.count(o.key);
    }

    Timer* findTimer(const void* target, const std::string& key) const {
        // Dead entries are skipped, so a key cancelled during this tick can be scheduled again at
        // once; the new timer stands beside the dead one until the sweep.
        for (const auto& t : timers)
            if (!t->dead && t->owner.key == target && t->key == key) return t.get();
        return nullptr;
    }

    UpdateEntry* findUpdate(const void* target) const {
        for (const auto& u : updates)
            if (!u->dead && u->owner.key == target) return u.get();
        return nullptr;
    }

    // Entries are only marked, so no loop sees a vector shift under it; the
    // sweep happens when the tick ends, or at once outside a tick (settle).
    void kill(bool& dead) {
        dead = true;
        needsSweep = true;
    }

    void settle() {
        // During a tick the run loops and fire hold references to entries, which a sweep would
        // leave dangling.
        if (!updating) sweep();
    }

    // Dead entries leave the lists first and are destroyed after, so a
    // callback's captures that let go of a target on destruction (and so
    // re-enter the scheduler) find the lists consistent.
    void sweep() {
        // A nested call returns here, but the mark it was called for has set needsSweep, so the
        // outer loop goes round once more.
        if (sweeping) return;
        sweeping = true;
        while (needsSweep) {
            needsSweep = false;
            std::vector<std::unique_ptr<Timer>> deadTimers = takeDead(timers);
            std::vector<std::unique_ptr<UpdateEntry>> deadUpdates = takeDead(updates);
        }
        sweeping = false;
    }

    template <class T>
    static std::vector<std::unique_ptr<T>> takeDead(std::vector<std::unique_ptr<T>>& v) {
        // The partition is stable because the order of the survivors matters: scheduling order for
        // timers, priority order for updates.
        auto live = std::stable_partition(v.begin(), v.end(), [](const auto& e) { return !e->dead; });
        std::vector<std::unique_ptr<T>> dead(std::make_move_iterator(live), std::make_move_iterator(v.end()));
        v.erase(live, v.end());
        return dead;
    }

    void schedule(const Callback& cb, const Owner& owner, float interval, unsigned repeat, float delay,
                  bool pause, const std::string& key) {
        if (!cb) {
            warn("Scheduler: no callback for key '%s'", key.c_str());
            return;
        }
        // The pause covers the whole target, its other timers included. Passing false does not
        // lift an existing pause.
        if (pause) paused.insert(owner.key);
        Timer* t = findTimer(owner.key, key);
        if (!t) {
            timers.push_back(std::make_unique<Timer>());
            t = timers.back().get();
            t->owner = owner;
            t->key = key;
        }
        // A new object replaces the old callback instead of changing it, so one that is
        // re-scheduling itself can finish on the copy held by fire.
        t->callback = std::make_shared<const Callback>(cb);
        // Negative times become 0, and an interval of 0 means one call per tick.
        t->interval = std::max(0.0, static_cast<double>(interval));
        t->delay = std::max(0.0, static_cast<double>(delay));
        t->repeat = repeat;
        t->elapsed = 0;
        t->fired = 0;
        t->waitingForDelay = t->delay > 0;
        // A timer scheduled between ticks, say after tick 7, is stamped 7 and may run in tick 8;
        // one scheduled during tick 8 is stamped 8 and waits for tick 9.
        t->addedTick = tick;
        ++t->generation;
    }

    // repeat counts the calls after the first: with repeat 2 the timer goes on after calls 1 and 2
    // and is finished at 3.
    bool finished(const Timer& t) const { return t.repeat != kRepeatForever && t.fired > t.repeat; }

    // Calls the timer once; false when it must not fire again in this tick
    // (unscheduled, re-scheduled, target destroyed, paused or done).
    bool fire(Timer& t, float dt) {
        uint64_t generation = t.generation;
        std::shared_ptr<const Callback> cb = t.callback;
        Ref* ref = t.owner.ref;
        // Counted before the call, because a callback that re-schedules this timer resets fired to
        // 0 and that must stand.
        ++t.fired;
        if (ref) ref->retain();
        (*cb)(dt);
        if (ref) ref->release();  // may destroy the target, which marks the timer dead
        // Tested before mayRun: after the release the target may be gone, and mayRun would read
        // its node.
        if (t.dead || t.generation != generation) return false;
        if (finished(t)) {
            kill(t.dead);
            return false;
        }
        return mayRun(t.owner);
    }

    // Example with delay 1, interval 0.5, repeat 1 and dt 1.6: the delay is met, elapsed drops to
    // 0.6 and the callback gets 1. The loop then takes 0.5 off, calls it with 0.5, and the timer
    // is finished.
    void runTimer(Timer& t, double dt) {
        t.elapsed += dt;
        if (t.waitingForDelay) {
            if (t.elapsed < t.delay - kTimeTolerance) return;
            t.waitingForDelay = false;
            t.elapsed -= t.delay;
            if (!fire(t, static_cast<float>(t.delay))) return;
            // With no interval the time left over from the delay is dropped, which keeps it to one
            // call in this tick.
            if (t.interval <= 0) {
                t.elapsed = 0;
                return;
            }
        } else if (t.interval <= 0) {
            t.elapsed = 0;
            fire(t, static_cast<float>(dt));
            return;
        }
        // Catches up after a long frame, each call getting the interval and not dt. The remainder
        // stays in elapsed, so the rhythm does not drift; the fire limit bounds the loop when the
        // interval is tiny.
        for (int fires = 0; t.elapsed >= t.interval - kTimeTolerance; ++fires) {
            if (fires == kMaxFiresPerTick) {
                t.elapsed = 0;  // the rest of this tick is not caught up
                return;
            }
            t.elapsed -= t.interval;
            // Nothing may be written to the timer after a false result, since a re-scheduled one
            // already holds its fresh state.
            if (!fire(t, static_cast<float>(t.interval))) return;
        }
    }

    void runUpdates(float dt) {
        size_t n = updates.size();
        for (size_t i = 0; i < n; ++i) {
            UpdateEntry& u = *updates[i];
            // The stamp test is needed besides the fixed n: actions run earlier in the tick and
            // may have added entries below n.
            if (u.dead || u.addedTick == tick || !mayRun(u.owner)) continue;
            Node* node = u.owner.node;
            // Keeps the node alive if its own update drops the last other reference.
            node->retain();
            node->update(dt);
            node->release();
        }
    }

    void runTimers(double dt) {
        size_t n = timers.size();
        for (size_t i = 0; i < n; ++i) {
            // Timers are held by pointer, so t stays valid when a callback schedules another and
            // the vector grows.
            Timer& t = *timers[i];
            if (t.dead || t.addedTick == tick || !mayRun(t.owner)) continue;
            runTimer(t, dt);
        }
    }

    void runQueue() {
        std::vector<std::function<void()>> batch;
        {
            std::lock_guard<std::mutex> lock(queueMutex);
            // Taken out under the lock but run without it, so a task can post another without
            // deadlock; that one waits for the next update.
            batch.swap(queue);
        }
        for (auto& task : batch) task();
    }

    void forget(const void* target) {
        for (auto& t : timers)
            if (t->owner.key == target && !t->dead) {
                t->owner.ref = nullptr;  // it is being destroyed: never retain or release it again
                t->owner.node = nullptr;
                kill(t->dead);
            }
        for (auto& u : updates)
            if (u->owner.key == target && !u->dead) kill(u->dead);
        // Otherwise a new object at the same address would start out paused.
        paused.erase(target);
        settle();
    }
};

Scheduler::Scheduler() : impl_(new Impl) {
    Ref::addDestroyHook(&Scheduler::onRefDestroyed);
}

Scheduler& Scheduler::instance() {
    static auto* s = new Scheduler;  // immortal: never destroyed, not even at exit
    return *s;
}

void Scheduler::onRefDestroyed(Ref* r) {
    instance().impl_->forget(r);
}

void Scheduler::schedule(const Callback& cb, Ref* target, float interval, unsigned repeat, float delay,
                         bool paused, const std::string& key) {
    impl_->schedule(cb, ownerOf(target), interval, repeat, delay, paused, key);
}

void Scheduler::schedule(const Callback& cb, void* target, float interval, unsigned repeat, float delay,
                         bool paused, const std::string& key) {
    // A raw target is not retained during calls and has no running state; the caller must
    // unschedule it before anything the callback uses goes away.
    Owner o;
    o.key = target;
    impl_->schedule(cb, o, interval, repeat, delay, paused, key);
}

void Scheduler::unschedule(const std::string& key, const void* target) {
    if (Timer* t = impl_->findTimer(target, key)) impl_->kill(t->dead);
    impl_->settle();
}

void Scheduler::unscheduleAllForTarget(const void* target) {
    // Marks without settling inside the loop, since a sweep would erase from the vector being
    // walked.
    for (auto& t : impl_->timers)
        if (t->owner.key == target && !t->dead) impl_->kill(t->dead);
    unscheduleUpdate(target);  // settles
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const {
    return impl_->findTimer(target, key) != nullptr;
}

void Scheduler::scheduleUpdate(Node* node, int priority) {
    if (!node) return;
    UpdateEntry* u = impl_->findUpdate(node);
    // A node has at most one live update entry, and asking again for the same priority changes
    // nothing.
    if (u && u->priority == priority) return;
    uint64_t order = u ? u->order : impl_->nextOrder++;
    // Moved during a tick: it may have run already, so it waits for the next.
    uint64_t addedTick = (u && !impl_->updating) ? u->addedTick : impl_->tick;
    if (u) impl_->kill(u->dead);
    auto entry = std::make_unique<UpdateEntry>();
    entry->owner = ownerOf(node);
    entry->priority = priority;
    entry->order = order;
    entry->addedTick = addedTick;
    auto& v = impl_->updates;
    if (impl_->updating) {
        // Keep indices stable during a tick: append; the end of the tick re-sorts.
        v.push_back(std::move(entry));
        // Set even if nothing died, because update re-sorts the list only when this flag is up.
        impl_->needsSweep = true;
    } else {
        // The list is kept sorted outside ticks. std::move is just a cast here, so upper_bound
        // still compares a full entry whichever argument is evaluated first.
        v.insert(std::upper_bound(v.begin(), v.end(), entry, updateBefore), std::move(entry));
        impl_->settle();
    }
}

void Scheduler::unscheduleUpdate(const void* target) {
    if (UpdateEntry* u = impl_->findUpdate(target)) impl_->kill(u->dead);
    impl_->settle();
}

bool Scheduler::isUpdateScheduled(const void* target) const {
    return impl_->findUpdate(target) != nullptr;
}

void Scheduler::pauseTarget(const void* target) {
    // Pauses do not nest: however often a target is paused, one resume frees it. It needs no timer
    // yet for the pause to count.
    impl_->paused.insert(target);
}

void Scheduler::pauseTarget(const Ref* target) {
    if (target) const_cast<Ref*>(target)->setWatchedByServices();
    pauseTarget(refKey(target));
}

void Scheduler::resumeTarget(const void* target) {
    impl_->paused.erase(target);
}

bool Scheduler::isTargetPaused(const void* target) const {
    return impl_->paused.count(target) != 0;
}

void Scheduler::performInMainThread(std::function<void()> task) {
    if (!task) return;
    // May be called from any thread; tasks run in posting order at the end of an update, outside
    // the tick.
    std::lock_guard<std::mutex> lock(impl_->queueMutex);
    impl_->queue.push_back(std::move(task));
}

bool Scheduler::isMainThread() const {
    return impl_->mainThread.load() == std::this_thread::get_id();
}

void Scheduler::installMainThreadHandoff() {
    platform::setMainThreadPoster(
        [](platform::MainThreadTask task) { instance().performInMainThread(std::move(task)); });
    platform::setMainThreadCheck([] { return instance().isMainThread(); });
}

void Scheduler::update(float dt) {
    Impl& m = *impl_;
    m.mainThread.store(std::this_thread::get_id());
    // Entries stamped with this tick were added during it and wait for the next.
    ++m.tick;
    m.updating = true;
    ActionManager::instance().update(dt);
    m.runUpdates(dt);
    m.runTimers(dt);
    // Lowered before the sweep and the queue, so that changes made by destructors and tasks are
    // applied at once.
    m.updating = false;
    if (m.needsSweep) {
        m.sweep();
        // Entries appended during the tick sit at the end and are moved to their priority here.
        std::stable_sort(m.updates.begin(), m.updates.end(), updateBefore);
    }
    m.runQueue();
}

// The tick and order counters carry on. Not for use inside update, whose loops hold references to
// these entries.
void Scheduler::resetForTests() {
    impl_->timers.clear();
    impl_->updates.clear();
    impl_->paused.clear();
    impl_->needsSweep = false;
    std::lock_guard<std::mutex> lock(impl_->queueMutex);
    impl_->queue.clear();
}

int Scheduler::timerCountForTarget(const void* target) const {
    int n = 0;
    // Dead entries are left out, so the count is right even in mid-tick, before the sweep.
    for (const auto& t : impl_->timers)
        if (!t->dead && t->owner.key == target) ++n;
    return n;
}

int Scheduler::timerCount() const {
    int n = 0;
    for (const auto& t : impl_->timers)
        if (!t->dead) ++n;
    return n;
}

}  // namespace engine
