#pragma once
// Start-up the way the app does it: the JVM with the stand-in Java side,
// whose launcher loads the game's JNI library and runs its native entry
// point; then every stand-in registers with its bridge.

#include <string>

namespace desktop {

/// Makes the application object through the JVM (the game's, or the
/// placeholder while the game has none); false with a message.
bool startJavaSide(std::string& error);

}  // namespace desktop
