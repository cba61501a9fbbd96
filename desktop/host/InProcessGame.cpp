/*
 * Wires a session and a runner together under one folder.
 */
#include "InProcessGame.h"

namespace desktop {

InProcessGame::InProcessGame(const std::string& dir, int width, int height)
    : dir_(dir), width_(width), height_(height), runner_(session_, dir + "/shots", width, height, progress_) {
    runner_.setShotsTaken(false);
}

bool InProcessGame::start(const std::string& assetRoot,
                          const std::function<bool(std::string& error)>& startUp, std::string& error) {
    const GameSession::Setup setup = GameSession::Setup::headless(width_, height_, assetRoot, dir_ + "/data");
    // The session starts only if the shots folder could be made; otherwise the && stops there and
    // error holds the runner's message.
    return runner_.prepare(error) && session_.start(setup, startUp, error);
}

}  // namespace desktop
