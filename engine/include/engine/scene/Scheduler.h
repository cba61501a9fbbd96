#pragma once
// Per-frame updates, interval and one-shot timers, and the main-thread queue.
//
// Timing rules: a timer scheduled in frame N is first updated in tick N+1,
// counting that tick's dt. It fires once accumulated time reaches the delay
// (when > 0), then each time it reaches the interval; interval 0 fires every
// tick. A long tick fires once per whole interval (catch-up). Re-scheduling
// the same (target, key) keeps one entry and restarts it. Timers whose target
// is a Node run only while the node is running and not explicitly paused.
// Entries of a Ref target are dropped when it is destroyed.

#include <functional>
#include <string>

namespace engine {

class Node;
class Ref;

class Scheduler {
public:
    using Callback = std::function<void(float)>;
    static constexpr unsigned kRepeatForever = 0xfffffffeu;

    static Scheduler& instance();

    void schedule(const Callback& cb, Ref* target, float interval, unsigned repeat, float delay, bool paused,
                  const std::string& key);
    void schedule(const Callback& cb, void* target, float interval, unsigned repeat, float delay, bool paused,
                  const std::string& key);
    void unschedule(const std::string& key, const void* target);
    void unscheduleAllForTarget(const void* target);
    bool isScheduled(const std::string& key, const void* target) const;

    /// Calls node->update(dt) once per tick; lower priority runs first.
    void scheduleUpdate(Node* node, int priority);
    void unscheduleUpdate(const void* target);

    /// Explicit pause (independent of a node being off stage).
    void pauseTarget(const void* target);
    void resumeTarget(const void* target);
    bool isTargetPaused(const void* target) const;

    /// Any thread: runs the task on the main thread in the next tick (FIFO).
    void performInMainThread(std::function<void()> task);
    void postToMainThread(std::function<void()> task) { performInMainThread(std::move(task)); }
    /// True on the thread that runs the frame loop.
    bool isMainThread() const;

    /// One tick: action manager, per-frame updates, timers, main-thread queue.
    void update(float dt);

    /// Tests only: forgets every entry and queued task.
    void resetForTests();
    /// Counts for inspection.
    int timerCountForTarget(const void* target) const;

private:
    Scheduler();
    struct Impl;
    Impl* impl_;
};

}  // namespace engine
