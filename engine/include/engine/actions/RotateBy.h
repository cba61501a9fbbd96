/*
 * Turns the target by a signed delta, so a reverse can be built without knowing the start angle,
 * unlike RotateTo.
 */
#pragma once
// Rotates by an angle: r0 + delta·t (degrees, clockwise).

#include "engine/actions/ActionInterval.h"

namespace engine {

class RotateBy : public ActionInterval {
  public:
    static RotateBy* create(float duration, float degrees) { return makeAction<RotateBy>(duration, degrees); }
    RotateBy(double duration, float degrees) : ActionInterval(duration), delta_(degrees) {}

    RotateBy* clone() const override { return makeAction<RotateBy>(duration_, delta_); }
    // create(2, 90) reverses to -90 over the same 2 seconds.
    RotateBy* reverse() const override { return makeAction<RotateBy>(duration_, -delta_); }
    void startWithTarget(Node* target) override;
    void update(double t) override;

  private:
    float delta_;
    // Per-run state: clone and reverse leave it at 0.
    float start_ = 0;
};

}  // namespace engine
