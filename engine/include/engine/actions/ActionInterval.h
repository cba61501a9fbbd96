#pragma once
// An action spread over a duration. step() accumulates elapsed time (double)
// and calls update(t) with t = elapsed / duration; once elapsed reaches the
// duration (within Scheduler::kTimeTolerance) it calls update(1) exactly and
// is done. A duration of 0 completes in its first step.
//
// To write a new kind: override startWithTarget (call the base first) to read
// start values from the target, update(t) to apply progress, and clone();
// reverse() when the kind has one.

#include "engine/actions/FiniteTimeAction.h"

namespace engine {

class ActionInterval : public FiniteTimeAction {
  public:
    void startWithTarget(Node* target) override;
    void step(double dt) override;
    bool isDone() const override;
    double getElapsed() const { return elapsed_; }

    ActionInterval* clone() const override = 0;
    /// Null with a log line unless the kind has a reverse.
    ActionInterval* reverse() const override { return noReverse(); }

  protected:
    explicit ActionInterval(double duration) : FiniteTimeAction(duration) {}
    double elapsed_ = 0;
};

}  // namespace engine
