#pragma once
// Runs the desktop profile (DesktopProfile.h) against the live stand-ins:
// sets its answers, then every frame reads the calls the game made into Java,
// fires the events that are due from a Java thread (as the device's Java side
// does) and prints the profile's log lines.

#include <string>

#include "DesktopProfile.h"

namespace javaside {
class JavaSide;
}

namespace desktop {

class ProfileDriver {
  public:
    explicit ProfileDriver(javaside::JavaSide& java) : java_(java) {}

    /// The profile's answers; false when the Java side refused one.
    bool applyAnswers(const std::string& albumRoot);
    /// One frame at `now` (seconds on the engine's clock).
    void tick(double now);
    /// A web page the game opens: printed with the next frame's lines.
    void openUrl(const std::string& url) { profile_.onOpenUrl(url); }

  private:
    javaside::JavaSide& java_;
    DesktopProfile profile_;
};

}  // namespace desktop
