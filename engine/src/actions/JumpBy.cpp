/*
 * Shapes each jump as a parabola that peaks at height_ when f = 0.5.
 */
#include "engine/actions/JumpBy.h"

#include <cmath>

namespace engine {

Vec2 JumpBy::offsetAt(double t) const {
    double phase = t * jumps_;
    double f = phase - std::floor(phase);
    return {0, static_cast<float>(height_ * 4 * f * (1 - f))};
}

}  // namespace engine
