#pragma once
// Tilt to pour a container that has been put down: the accelerometer is
// switched on (and left on), a tilt listener is bound to the container node,
// and a tap reporter on it feeds the same handler a made reading of x = -0.8.
// The container turns by x * 90 degrees while x <= 0 and pours once x is at
// most the single-precision value nearest to -0.7.

#include <functional>

namespace engine {
struct Acceleration;
class Event;
class Node;
}  // namespace engine

class TiltPour {
  public:
    using Handler = std::function<void(engine::Acceleration* reading, engine::Event* event)>;

    /// Listener and tap reporter on the container, both calling `handler`.
    static void arm(engine::Node* container, const Handler& handler);
    /// Turns the container for x <= 0; true when the reading pours.
    static bool turn(engine::Node* container, double x);
    /// Removes every component of the container (the tap reporter among them)
    /// and every listener bound to the node itself (drag and tilt).
    static void disarm(engine::Node* container);

    static constexpr double kPourAt = static_cast<double>(-0.7f);
    static constexpr double kTapReading = -0.8;
};
