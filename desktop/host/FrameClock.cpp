/*
 * Turns clock readings into frame deltas, clamped from below so that a clock stepping back gives
 * 0.
 */
#include "FrameClock.h"

#include <algorithm>

namespace desktop {

float FrameClock::next(double now, bool animating) {
    if (!animating) {
        running_ = false;
        return 0;
    }
    const double dt = running_ ? std::clamp(now - last_, 0.0, kMaxDelta) : 0.0;
    running_ = true;
    last_ = now;
    return float(dt);
}

}  // namespace desktop
