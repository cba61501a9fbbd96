#pragma once
// The window's frame deltas from the real clock: the first frame after the
// animation (re)starts gets 0, and a stall (a dragged window, a debugger)
// counts as one long frame of at most kMaxDelta, so the game does not jump.

namespace desktop {

class FrameClock {
  public:
    static constexpr double kMaxDelta = 0.1;

    /// The dt of a frame at `now` (seconds, any monotonic origin).
    float next(double now, bool animating);

  private:
    bool running_ = false;
    double last_ = 0;
};

}  // namespace desktop
