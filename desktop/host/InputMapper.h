#pragma once
// What the window's mouse, keys and focus mean to the game, as a pure
// mapping: the window side turns its events into HostEvents, the mapper turns
// those into EngineEvents, and the session delivers them between frames.
//
// The left button is one finger (touch id 0): press, drag while held,
// release; Escape and Backspace are the back key; the arrow keys tilt the
// accelerometer while held (left x = -0.8, right +0.8, up y = +0.8, down
// -0.8); losing focus is the background (a held finger is cancelled and the
// tilt comes back to rest), regaining it the foreground; closing the window
// ends the game.

#include <vector>

#include "engine/base/Vec2.h"
#include "engine/events/EventDispatcher.h"

namespace engine {
class View;
}

namespace desktop {

enum class HostKey { Escape, Backspace, Left, Right, Up, Down, Other };

struct HostEvent {
    enum class Kind { MouseDown, MouseMove, MouseUp, KeyDown, KeyUp, FocusLost, FocusGained, Close };
    Kind kind = Kind::Close;
    /// Mouse: 1 = left. Frame pixels, origin top-left.
    int button = 1;
    engine::Vec2 pixel;
    HostKey key = HostKey::Other;
    /// A key-down that the system repeats while the key is held.
    bool repeat = false;
};

struct EngineEvent {
    enum class Kind { Touch, KeyPressed, KeyReleased, Tilt, Background, Foreground, End };
    Kind kind = Kind::End;
    engine::EventDispatcher::TouchPhase phase = engine::EventDispatcher::TouchPhase::Began;
    /// Touch location, design points.
    engine::Vec2 location;
    /// Touch id: the window's one finger, or a script's finger.
    int finger = 0;
    int keyCode = 0;
    /// Tilt: the reading to hold from now on ((0, 0) = rest).
    engine::Vec2 tilt;

    bool operator==(const EngineEvent&) const = default;

    static EngineEvent touch(engine::EventDispatcher::TouchPhase phase, const engine::Vec2& location,
                             int finger = 0);
    static EngineEvent key(Kind kind, int keyCode);
    static EngineEvent tiltTo(const engine::Vec2& tilt);
    static EngineEvent of(Kind kind);
};

class InputMapper {
  public:
    static constexpr float kTilt = 0.8f;
    static constexpr int kFinger = 0;

    /// The engine events one host event stands for, given the view that maps
    /// frame pixels to design points.
    std::vector<EngineEvent> map(const HostEvent& event, const engine::View& view);

    bool fingerDown() const { return fingerDown_; }
    engine::Vec2 tilt() const;

  private:
    bool fingerDown_ = false;
    engine::Vec2 lastLocation_;
    bool left_ = false, right_ = false, up_ = false, down_ = false;
};

}  // namespace desktop
