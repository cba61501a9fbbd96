#pragma once
// Removes the target from its parent, as an instant action. With cleanup
// (the default) the target's actions and timers stop; the rest of the tick's
// step of an enclosing sequence still runs.

#include "engine/actions/ActionInstant.h"

namespace engine {

class RemoveSelf : public ActionInstant {
  public:
    static RemoveSelf* create(bool cleanup = true) { return makeAction<RemoveSelf>(cleanup); }
    explicit RemoveSelf(bool cleanup) : cleanup_(cleanup) {}

    RemoveSelf* clone() const override { return makeAction<RemoveSelf>(cleanup_); }
    void update(double t) override;

  private:
    bool cleanup_;
};

}  // namespace engine
