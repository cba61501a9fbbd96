#pragma once
// Per-frame updates, interval and one-shot timers, and the main-thread queue.
//
// One tick (update) runs, in order: the action manager, the per-frame updates
// (lower priority first, then scheduling order), the timers (scheduling
// order), then the tasks posted to the main thread.
//
// Timing rules: a timer scheduled in frame N is first updated in tick N+1,
// counting that tick's dt; one scheduled during a tick waits for the next. It
// fires once accumulated time reaches the delay (when > 0), then each time it
// reaches the interval; interval 0 fires every tick. Without a delay the first
// firing comes after one full interval. Times are kept in double and
// "reached" allows kTimeTolerance. A long tick fires once per whole interval
// (catch-up), stopping early when the callback unschedules or re-schedules.
// Re-scheduling the same (target, key) keeps one entry, in its place, and
// restarts it with the new parameters. The callback gets the interval as dt
// (the delay for a delayed first firing, the tick's dt for interval 0).
//
// Pausing: timers and updates of a Node target run only while the node
// isRunning() and is not explicitly paused (pauseTarget). The two conditions
// are independent; the scheduler reads isRunning() itself, so entering and
// leaving the stage needs no call here. A paused timer accumulates nothing.
//
// Lifetime: a Ref target is retained while its callback runs, and every entry
// of a Ref target (and its pause mark) is dropped when it is destroyed. Ref
// targets are identified by their Ref address: the overloads taking a Ref*
// convert for you, so pass the same object you scheduled with.

#include <functional>
#include <string>

namespace engine {

class Node;
class Ref;

class Scheduler {
  public:
    using Callback = std::function<void(float)>;
    static constexpr unsigned kRepeatForever = 0xfffffffeu;
    /// "Reached" for accumulated times.
    static constexpr double kTimeTolerance = 1e-6;
    /// The most times one timer fires in one tick; an interval far below the
    /// tick's length drops the time beyond that instead of running away.
    static constexpr int kMaxFiresPerTick = 1000;

    static Scheduler& instance();

    /// repeat = firings after the first (kRepeatForever for endless); paused =
    /// marks the target explicitly paused. A Ref target that is a Node follows
    /// the node's running state as well.
    void schedule(const Callback& cb, Ref* target, float interval, unsigned repeat, float delay, bool paused,
                  const std::string& key);
    void schedule(const Callback& cb, void* target, float interval, unsigned repeat, float delay, bool paused,
                  const std::string& key);
    void unschedule(const std::string& key, const void* target);
    void unschedule(const std::string& key, const Ref* target) { unschedule(key, refKey(target)); }
    /// Removes the target's timers and its per-frame update.
    void unscheduleAllForTarget(const void* target);
    void unscheduleAllForTarget(const Ref* target) { unscheduleAllForTarget(refKey(target)); }
    bool isScheduled(const std::string& key, const void* target) const;
    bool isScheduled(const std::string& key, const Ref* target) const {
        return isScheduled(key, refKey(target));
    }

    /// Calls node->update(dt) once per tick; lower priority runs first.
    /// Scheduling again keeps one entry and updates the priority.
    void scheduleUpdate(Node* node, int priority);
    void unscheduleUpdate(const void* target);
    void unscheduleUpdate(const Ref* target) { unscheduleUpdate(refKey(target)); }
    bool isUpdateScheduled(const void* target) const;
    bool isUpdateScheduled(const Ref* target) const { return isUpdateScheduled(refKey(target)); }

    /// Explicit pause (independent of a node being off stage). The mark stays
    /// until resumeTarget (or the Ref target's destruction), with or without
    /// entries.
    void pauseTarget(const void* target);
    void pauseTarget(const Ref* target);
    void resumeTarget(const void* target);
    void resumeTarget(const Ref* target) { resumeTarget(refKey(target)); }
    bool isTargetPaused(const void* target) const;
    bool isTargetPaused(const Ref* target) const { return isTargetPaused(refKey(target)); }

    /// Any thread: runs the task on the main thread in the next tick (FIFO).
    /// Tasks posted while the queue runs wait for the tick after.
    void performInMainThread(std::function<void()> task);
    void postToMainThread(std::function<void()> task) { performInMainThread(std::move(task)); }
    /// True on the thread that runs the frame loop (the one calling update;
    /// before the first tick, the thread that first used the scheduler).
    bool isMainThread() const;
    /// Installs this queue and isMainThread as the platform's main-thread
    /// hand-off (platform::runOnMainThread in base/MainThreadHandoff.h).
    static void installMainThreadHandoff();

    /// One tick: action manager, per-frame updates, timers, main-thread queue.
    void update(float dt);

    /// Tests only: forgets every entry, pause mark and queued task.
    void resetForTests();
    /// Number of interval and one-shot timers of the target.
    int timerCountForTarget(const void* target) const;
    int timerCountForTarget(const Ref* target) const { return timerCountForTarget(refKey(target)); }
    /// Number of interval and one-shot timers of every target.
    int timerCount() const;

  private:
    Scheduler();
    static const void* refKey(const Ref* r) { return r; }
    static void onRefDestroyed(Ref* r);
    struct Impl;
    Impl* impl_;
};

}  // namespace engine
