#pragma once
// Headless mode from start to end: the script read first (a bad line stops
// the run before the game starts), the game started, the script or the
// built-in autoplay or the road monkey played, the contact sheet written.

#include <functional>
#include <ostream>
#include <string>

#include "HostOptions.h"

namespace desktop {

/// Makes the application object (the JVM start-up, or a direct call in tests).
using StartUp = std::function<bool(std::string& error)>;

/// Exit status: 0 when every step was done (the autoplay also when it stopped
/// at a screen not built yet), 1 when a step could not be done, the road
/// monkey found neither the road on nor a dialog, or start-up failed, 2 for
/// a script that cannot be read. Progress on `out`, errors on `err`.
int runHeadless(const HostOptions& options, const StartUp& startUp, std::ostream& out, std::ostream& err);

}  // namespace desktop
