#pragma once
// An action with no duration: its effect runs once, in update(), at its first
// step (or when a composite reaches it).

#include "engine/actions/FiniteTimeAction.h"

namespace engine {

class ActionInstant : public FiniteTimeAction {
  public:
    void startWithTarget(Node* target) override;
    void step(double dt) override;
    bool isDone() const override { return done_; }

    ActionInstant* clone() const override = 0;
    /// Null with a log line unless the kind has a reverse.
    ActionInstant* reverse() const override { return noReverse(); }

  protected:
    ActionInstant() : FiniteTimeAction(0) {}

  private:
    bool done_ = false;
};

}  // namespace engine
