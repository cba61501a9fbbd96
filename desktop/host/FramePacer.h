#pragma once
// The window's frame schedule: frames start on a fixed grid of the animation
// interval. A frame that runs past the start of the next slot drops the slots
// it missed and waits for the next one on the grid, instead of running the
// missed frames late, one after another.

#include <cstdint>

namespace desktop {

class FramePacer {
  public:
    /// After a frame finished at `now` (seconds, any monotonic origin): how
    /// long to wait before the next one starts.
    double waitAfterFrame(double now, double interval);
    /// Slots missed so far.
    uint64_t dropped() const { return dropped_; }

  private:
    bool started_ = false;
    double next_ = 0;
    uint64_t dropped_ = 0;
};

}  // namespace desktop
