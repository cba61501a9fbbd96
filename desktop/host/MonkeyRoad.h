#pragma once
// The road monkey: a road's autoplay up to a step, a burst of seeded monkey
// moves on the screen that shows, then the road played on from the screen
// that shows after it, to its end; what the burst left open (a dialog, the
// settings pop-up, the favourites album) is closed first, as a child would,
// once the loading screen has run out. When the monkey has left the road (another
// recipe, a half-made dish the road's moves no longer fit), the back key must
// still bring a dialog instead. The same seed and step play the same moves:
// the road monkey tests and the host's --monkey option run this one piece.

#include <string>
#include <vector>

#include "Autoplay.h"
#include "HostOptions.h"

namespace desktop {

class HeadlessRunner;

/// Moves in one burst.
constexpr int kMonkeyMoves = 60;

struct MonkeyRoadOutcome {
    enum class Kind {
        NotReached,        ///< the road failed before the burst's step
        Quit,              ///< the game quit (its exit question)
        WentOn,            ///< the road went on to its end
        BackBringsDialog,  ///< the road could not go on; the back key brings a dialog
        Stuck,             ///< the road could not go on and the back key brings no dialog
    };
    Kind kind = Kind::NotReached;
    /// The outcome in words ("the road went on from step 5 to its end").
    std::string verdict;
    /// The lines the burst played.
    std::vector<std::string> moves;
    /// What the burst left open and was closed before the road went on
    /// ("a dialog", "the settings pop-up", "the favourites album").
    std::vector<std::string> closed;
};

/// The first step a burst may come on: the start-up is left out.
constexpr size_t kFirstMonkeyStep = 2;

/// Plays the road's steps before `step` (1-based, kFirstMonkeyStep to the
/// road's size), the burst of `seed`, then the road on. Progress on the
/// runner's out; the burst's lines on stdout as they are played.
MonkeyRoadOutcome playMonkeyRoad(HeadlessRunner& runner, const std::string& roadName,
                                 const std::vector<RoadStep>& road, unsigned seed, size_t step);

/// The host's --monkey run of the options' road, seed and step: the
/// outcome's line on the runner's out ("monkey: # the road went on …").
/// 0, or 1 when the road failed before the burst or could not go on and the
/// back key brings no dialog.
int playMonkeyOption(HeadlessRunner& runner, const HostOptions& options);

}  // namespace desktop
