#pragma once
// The built-in autoplay of the recipes' roads, each from start-up to its end:
// pancake (from the main home or the menu home), egg and juice (from the menu
// home, through the recipe choice, the final table and back to the recipe
// choice). A road is a table of steps; each waits for its screen (a visible
// node, see findOnScreen), takes a shot of it, then makes its moves on nodes
// found the same way, with shots of the results on the way.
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
    /// PlaceOn drags the node so that its position (its anchor) ends on the
    /// target's centre; Aim so that its point at the fraction (dx, dy) of its
    /// box does, measured after a first small move (a dragged picture may
    /// change on it); Hold presses the node's centre for `seconds`; Shot
    /// writes a picture named `node`; Expect fails unless the node shows;
    /// Report prints whether it shows.
    enum class Kind { TapNode, DragNode, DragBy, PlaceOn, Aim, Hold, Wait, Tilt, Back, Shot, Expect, Report };
    Kind kind = Kind::Wait;
    std::string node;    ///< the node tapped or dragged
    std::string target;  ///< the node a drag ends on
    double seconds = 0;  ///< wait, drag and tilt length
    double tiltX = 0;
    double dx = 0;  ///< DragBy: the drag from the node's centre, design points; Aim: the fraction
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

/// The road of that name ("pancake", "egg", "juice") from that home ("main",
/// "menu"); empty for a road that home does not lead to.
std::vector<RoadStep> road(const std::string& name, const std::string& home);

struct RoadOutcome {
    enum class Kind { Played, NotBuiltYet, Failed };
    Kind kind = Kind::Played;
    /// Steps fully played.
    int played = 0;
    std::string message;
};

/// Plays the road, one progress line a step and a shot of each screen.
RoadOutcome playRoad(HeadlessRunner& runner, const std::vector<RoadStep>& road);

/// The step of the road whose screen shows once the screens have settled
/// (frames stepped for up to ten seconds): the step `from` or a later one
/// first, then an earlier one, the start-up left out; -1 for none.
int screenShowing(HeadlessRunner& runner, const std::vector<RoadStep>& road, size_t from);

/// The road of a dish after the one just played: the road on from the step
/// whose screen shows (the whole road when none does).
std::vector<RoadStep> nextDishRoad(HeadlessRunner& runner, const std::vector<RoadStep>& road);

/// The named road from that home, or "not built yet" at once while the placeholder runs.
RoadOutcome autoplay(HeadlessRunner& runner, const std::string& roadName, const std::string& home);

}  // namespace desktop
