#pragma once
// Runs an action a number of times; duration = times × inner duration. Each
// cycle restarts the inner action carrying the leftover time, so cycles keep
// their exact length. A zero-duration inner runs once per tick when this is
// stepped by the manager (inside a composite, all cycles fire when reached).

#include "engine/actions/ActionInterval.h"

namespace engine {

class Repeat : public ActionInterval {
  public:
    /// Null with a log line when the action is null.
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    Repeat(FiniteTimeAction* action, unsigned times);
    ~Repeat() override;

    Repeat* clone() const override;
    Repeat* reverse() const override;
    void startWithTarget(Node* target) override;
    void step(double dt) override;
    void update(double t) override;
    void stop() override;
    bool isDone() const override;

  private:
    bool zeroLengthInner() const;
    void finishCycle();

    FiniteTimeAction* inner_;
    unsigned times_;
    unsigned cycle_ = 0;
};

}  // namespace engine
