#pragma once
// The built-in autoplay of the main road: start-up, home, play, every pancake
// step, decoration, eat. The road is a table of steps; each waits for its
// screen (a visible node found by name or class name), takes a shot of it,
// then makes its moves on named nodes.
//
// Screens still to come are marked not built: when such a screen does not
// come, the run stops cleanly as "not built yet" (exit 0, as everything that
// exists was played); a built screen that does not come, or a node a move
// needs that is missing, is a failure.

#include <string>
#include <vector>

namespace desktop {

class HeadlessRunner;

struct RoadMove {
    enum class Kind { TapNode, DragNode, DragBy, Wait, Tilt, Back };
    Kind kind = Kind::Wait;
    std::string node;    ///< the node tapped or dragged
    std::string target;  ///< the node a drag ends on
    double seconds = 0;  ///< wait, drag and tilt length
    double tiltX = 0;
    double dx = 0;  ///< DragBy: the drag from the node's centre, design points
    double dy = 0;
};

struct RoadStep {
    std::string name;
    /// Whether the screen is in the game yet.
    bool built = false;
    /// A node showing the screen is up.
    std::string screen;
    /// How long the screen may take to come, seconds.
    double patience = 5;
    /// Empty: the moves are not filled in yet.
    std::vector<RoadMove> moves;
};

/// The main road of the game.
const std::vector<RoadStep>& mainRoad();

struct RoadOutcome {
    enum class Kind { Played, NotBuiltYet, Failed };
    Kind kind = Kind::Played;
    /// Steps fully played.
    int played = 0;
    std::string message;
};

/// Plays the road, one progress line a step and a shot of each screen.
RoadOutcome playRoad(HeadlessRunner& runner, const std::vector<RoadStep>& road);

/// The main road, or "not built yet" at once while the placeholder runs.
RoadOutcome autoplay(HeadlessRunner& runner);

}  // namespace desktop
