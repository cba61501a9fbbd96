#pragma once
// Start-up the way the app does it: the JVM with the stand-in Java side,
// whose launcher loads the game's JNI library and runs its native entry
// point; then every stand-in registers with its bridge and takes the desktop
// profile (DesktopProfile.h), which the frames drive from then on.

#include <string>

namespace desktop {

/// Makes the application object through the JVM (the game's, or the
/// placeholder while the game has none); the album root is made and answered
/// as the device's storage. False with a message.
bool startJavaSide(const std::string& albumRoot, std::string& error);

}  // namespace desktop
