#pragma once
// Waits for its duration and does nothing else.

#include "engine/actions/ActionInterval.h"

namespace engine {

class Delay : public ActionInterval {
  public:
    static Delay* create(float duration) { return makeAction<Delay>(duration); }
    explicit Delay(double duration) : ActionInterval(duration) {}

    Delay* clone() const override { return makeAction<Delay>(duration_); }
    Delay* reverse() const override { return clone(); }
};

}  // namespace engine
