#pragma once
// Runs an action again and again, never done. Each cycle restarts the inner
// action carrying the leftover time, so cycles keep their exact length; a
// zero-duration inner runs once per tick.

#include "engine/actions/Action.h"
#include "engine/actions/FiniteTimeAction.h"

namespace engine {

class RepeatForever : public Action {
  public:
    /// Null with a log line when the action is null.
    static RepeatForever* create(FiniteTimeAction* action);
    explicit RepeatForever(FiniteTimeAction* action);
    ~RepeatForever() override;

    RepeatForever* clone() const override;
    RepeatForever* reverse() const override;
    void startWithTarget(Node* target) override;
    void step(double dt) override;
    void stop() override;
    bool isDone() const override { return false; }

  private:
    FiniteTimeAction* inner_;
    double cycleElapsed_ = 0;
};

}  // namespace engine
