#pragma once
// The game in this process as the host's headless run starts it, for long
// runs that read the engine between dishes: the manual clock, no shots, its
// data and shots folders under one folder, the road's progress kept.

#include <functional>
#include <sstream>
#include <string>

#include "GameSession.h"
#include "HeadlessRunner.h"

namespace desktop {

class InProcessGame {
  public:
    InProcessGame(const std::string& dir, int width, int height);

    /// Starts the game over the assets with `startUp` (which makes the
    /// application object); false with a message.
    bool start(const std::string& assetRoot, const std::function<bool(std::string& error)>& startUp,
               std::string& error);

    HeadlessRunner& runner() { return runner_; }
    /// The progress lines of the roads played since the last clear.
    std::string progress() const { return progress_.str(); }
    void clearProgress() { progress_.str(""); }

  private:
    std::string dir_;
    int width_, height_;
    std::ostringstream progress_;
    GameSession session_;
    HeadlessRunner runner_;
};

}  // namespace desktop
