#pragma once
// Fades the target's opacity from its current value to a given one, rounded
// to the nearest step and exact at both ends.

#include <cstdint>

#include "engine/actions/ActionInterval.h"

namespace engine {

class FadeTo : public ActionInterval {
  public:
    static FadeTo* create(float duration, uint8_t opacity) { return makeAction<FadeTo>(duration, opacity); }
    FadeTo(double duration, uint8_t opacity) : ActionInterval(duration), end_(opacity) {}

    FadeTo* clone() const override { return makeAction<FadeTo>(duration_, end_); }
    FadeTo* reverse() const override { return noReverse(); }
    void startWithTarget(Node* target) override;
    void update(double t) override;

  protected:
    uint8_t end_;
    uint8_t start_ = 255;
};

}  // namespace engine
