#pragma once
// Window mode: an SDL window of the frame size showing the rendered frame at
// the animation interval; mouse, keys and focus go to the game through the
// input mapper, between frames. Closing the window ends the game. With
// --monkey the road monkey plays first, its frames shown on the same
// schedule, then the game is the person's.
//
// For a look at the window without a screen (Xvfb), KG_WINDOW_SNAPSHOT=FILE
// saves what the window shows after one second as a PNG.

#include "HeadlessHost.h"
#include "HostOptions.h"

namespace desktop {

/// Exit status: 0 when the game ended, 1 when the window or the game could not
/// start or the road monkey failed.
int runWindow(const HostOptions& options, const StartUp& startUp);

}  // namespace desktop
