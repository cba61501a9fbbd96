#pragma once
// Base of every action: something the action manager steps on a node each
// tick until it is done.
//
// Life of a run: the manager calls startWithTarget() before the first step
// (so "to" actions read their start values when they actually start), then
// step(dt) once per tick while the target may run, then stop() when the
// action is done. An instance runs on one target at a time; once stopped or
// finished it may be run again and starts from its beginning. Composites
// drive their children through the same startWithTarget/update/stop calls.

#include <cstddef>
#include <cstdint>
#include <new>
#include <utility>

#include "engine/base/Ref.h"

namespace engine {

class Node;

class Action : public Ref {
  public:
    static constexpr int kInvalidTag = -1;

    /// A deep copy with fresh state (autoreleased).
    virtual Action* clone() const = 0;
    /// The reverse action (autoreleased), or null with a log line when the
    /// kind has none.
    virtual Action* reverse() const;

    virtual void startWithTarget(Node* target);
    /// Advances by dt seconds (the manager's per-tick call).
    virtual void step(double dt) = 0;
    /// Applies progress t (0 at the start, 1 at the end; eases may overshoot).
    virtual void update(double t);
    /// Ends a run; the action lets go of its target.
    virtual void stop();
    virtual bool isDone() const = 0;

    Node* getTarget() const { return target_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    /// True while the action manager holds it.
    bool isRunning() const { return inManager_; }

  protected:
    Action() = default;
    /// For kinds without a reverse: logs and returns null.
    std::nullptr_t noReverse() const;

    Node* target_ = nullptr;

  private:
    friend class ActionManager;
    int tag_ = kInvalidTag;
    // Kept by the action manager.
    bool inManager_ = false;
    bool started_ = false;
    uint64_t addedTick_ = 0;
    Node* managerTarget_ = nullptr;
};

/// Allocates an action without throwing and hands it to the autorelease pool.
template <class T, class... Args>
T* makeAction(Args&&... args) {
    T* a = new (std::nothrow) T(std::forward<Args>(args)...);
    if (a) a->autorelease();
    return a;
}

}  // namespace engine
