#pragma once
// Headless scripts: one step a line, in design points and seconds.
//
//   tap X Y                     press and release (finger 0)
//   drag X1 Y1 X2 Y2 SECONDS    press, move along the line, release (finger 0)
//   down FINGER X Y             that finger (0 … 9) presses; it stays down
//   move FINGER X Y             a finger that is down moves there
//   up FINGER X Y               a finger that is down lifts there
//   cancel FINGER               the system cancels a finger that is down
//   background                  the app goes to the background (fingers down are cancelled)
//   foreground                  and comes back
//   wait SECONDS
//   back                        the back key, pressed and released
//   tilt X SECONDS              accelerometer x while the time runs, then rest
//   shot NAME                   a PNG of the frame, NAME.png (letters, digits, - _ .)
//
// Numbers are plain decimals ("12", "-0.5"). Blank lines and text after '#'
// are ignored. Each finger line is one event
// and one frame. A finger must be down for move, up and cancel, and up for
// down; tap and drag need finger 0 up.

#include <string>
#include <vector>

#include "engine/base/Vec2.h"

namespace desktop {

struct ScriptStep {
    enum class Kind { Tap, Drag, Wait, Back, Tilt, Shot, Down, Move, Up, Cancel, Background, Foreground };
    Kind kind = Kind::Wait;
    int finger = 0;     ///< down, move, up, cancel
    engine::Vec2 from;  ///< tap point, drag start, finger point
    engine::Vec2 to;    ///< drag end
    double seconds = 0;
    double tiltX = 0;
    std::string name;  ///< shot name
    int line = 0;      ///< 1-based line in the script
    std::string text;  ///< the line's words, cut short, for progress lines
};

struct ParsedScript {
    bool ok = false;
    std::vector<ScriptStep> steps;
    /// "line N: why" for the first bad line.
    std::string error;
};

ParsedScript parseScript(const std::string& text);

/// The highest finger id a script may use.
constexpr int kMaxFinger = 9;

/// True for a usable shot name: 1 … 64 of letters, digits, '-', '_', '.', not
/// starting with '.' (it becomes a file name in the shots folder).
bool isShotName(const std::string& name);

}  // namespace desktop
