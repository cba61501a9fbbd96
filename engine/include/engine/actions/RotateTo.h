#pragma once
// Rotates to an angle literally: r0 + (angle − r0)·t, no shortest-path wrap
// (720 is two turns). Ends exactly on the angle.

#include "engine/actions/ActionInterval.h"

namespace engine {

class RotateTo : public ActionInterval {
  public:
    static RotateTo* create(float duration, float degrees) { return makeAction<RotateTo>(duration, degrees); }
    RotateTo(double duration, float degrees) : ActionInterval(duration), end_(degrees) {}

    RotateTo* clone() const override { return makeAction<RotateTo>(duration_, end_); }
    RotateTo* reverse() const override { return noReverse(); }
    void startWithTarget(Node* target) override;
    void update(double t) override;

  private:
    float end_;
    float start_ = 0;
};

}  // namespace engine
