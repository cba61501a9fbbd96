#pragma once
// Jumps: a stackable move by delta plus, in y, height·4·f·(1 − f) with
// f = frac(t · jumps), so each jump leaves and lands on the straight path.

#include "engine/actions/MoveBy.h"

namespace engine {

class JumpBy : public MoveBy {
  public:
    static JumpBy* create(float duration, const Vec2& delta, float height, int jumps) {
        return makeAction<JumpBy>(duration, delta, height, jumps);
    }
    JumpBy(double duration, const Vec2& delta, float height, int jumps)
        : MoveBy(duration, delta), height_(height), jumps_(jumps) {}

    JumpBy* clone() const override { return makeAction<JumpBy>(duration_, delta_, height_, jumps_); }
    JumpBy* reverse() const override { return makeAction<JumpBy>(duration_, -delta_, height_, jumps_); }

  protected:
    Vec2 offsetAt(double t) const override;

  private:
    float height_;
    int jumps_;
};

}  // namespace engine
