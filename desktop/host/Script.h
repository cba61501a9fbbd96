#pragma once
// Headless scripts: one step a line, in design points and seconds.
//
//   tap X Y                     press and release
//   drag X1 Y1 X2 Y2 SECONDS    press, move along the line, release
//   wait SECONDS
//   back                        the back key, pressed and released
//   tilt X SECONDS              accelerometer x while the time runs, then rest
//   shot NAME                   a PNG of the frame, NAME.png (letters, digits, - _ .)
//
// Blank lines and text after '#' are ignored.

#include <string>
#include <vector>

#include "engine/base/Vec2.h"

namespace desktop {

struct ScriptStep {
    enum class Kind { Tap, Drag, Wait, Back, Tilt, Shot };
    Kind kind = Kind::Wait;
    engine::Vec2 from;  ///< tap point, drag start
    engine::Vec2 to;    ///< drag end
    double seconds = 0;
    double tiltX = 0;
    std::string name;  ///< shot name
    int line = 0;      ///< 1-based line in the script
    std::string text;  ///< the line as written, for progress lines
};

struct ParsedScript {
    bool ok = false;
    std::vector<ScriptStep> steps;
    /// "line N: why" for the first bad line.
    std::string error;
};

ParsedScript parseScript(const std::string& text);

/// True for a usable shot name: 1 … 64 of letters, digits, '-', '_', '.', not
/// starting with '.' (it becomes a file name in the shots folder).
bool isShotName(const std::string& name);

}  // namespace desktop
