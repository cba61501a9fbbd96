#pragma once
// An action with a known duration (0 for instant actions); the kind that
// sequences, spawns, repeats and eases are built from.

#include "engine/actions/Action.h"

namespace engine {

class FiniteTimeAction : public Action {
  public:
    double getDuration() const { return duration_; }

    FiniteTimeAction* clone() const override = 0;
    /// Null with a log line unless the kind has a reverse.
    FiniteTimeAction* reverse() const override { return noReverse(); }

  protected:
    explicit FiniteTimeAction(double duration) : duration_(duration > 0 ? duration : 0) {}
    double duration_;
};

}  // namespace engine
