/*
 * Tracks the next slot's time and returns the wait until it.
 */
#include "FramePacer.h"

#include <cmath>

namespace desktop {

double FramePacer::waitAfterFrame(double now, double interval) {
    if (!started_ || interval <= 0) {
        started_ = true;
        next_ = now;
    }
    next_ += interval;
    if (now >= next_ && interval > 0) {
        // Slot due at 100, interval 10, now 125: three missed, next at 130.
        const double missed = std::floor((now - next_) / interval) + 1;
        dropped_ += uint64_t(missed);
        next_ += missed * interval;
    }
    return next_ > now ? next_ - now : 0;
}

}  // namespace desktop
