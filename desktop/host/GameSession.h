#pragma once
// The engine side of the host, shared by the window and the headless run:
// the files, the view, the engine services, the application's start-up and
// launch, then engine events delivered between frames and the frames
// themselves.

#include <functional>
#include <string>
#include <utility>

#include "InputMapper.h"
#include "NativeEntry.h"

namespace engine {
class View;
}

namespace desktop {

class GameSession {
  public:
    struct Setup {
        int frameWidth = 1024;
        int frameHeight = 768;
        std::string assetRoot;
        std::string writablePath;
        /// Headless: the engine's clocks follow the frames.
        bool manualClock = false;
        /// PEM certificates the HTTP client trusts in place of the system's
        /// (tests only, for their local server).
        std::string trustedPem;

        /// A headless run of the given frame on the manual clock.
        static Setup headless(int width, int height, std::string assetRoot, std::string writablePath) {
            Setup setup;
            setup.frameWidth = width;
            setup.frameHeight = height;
            setup.assetRoot = std::move(assetRoot);
            setup.writablePath = std::move(writablePath);
            setup.manualClock = true;
            return setup;
        }
    };

    /// Sets the asset root and writable folder, the view of the frame size and
    /// the engine services (the HTTP client on its real backend); runs `startUp`, which must leave the
    /// application object made (the JVM start-up runs the native entry point; tests call it directly); then
    /// launches the application. False with a message.
    bool start(const Setup& setup, const std::function<bool(std::string& error)>& startUp,
               std::string& error);

    /// Touches, keys, tilt, background and foreground, end: dispatched at once.
    void deliver(const EngineEvent& event);
    /// One frame: the held tilt's reading, then the director's frame.
    void frame(float dt);

    bool ended() const;
    /// Headless: the game asked to end the process (its home screen's exit
    /// question); the session keeps the process and records the request.
    bool quitRequested() const { return quitStatus_ >= 0; }
    int quitStatus() const { return quitStatus_; }

    GameSession() = default;
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;
    bool inBackground() const { return background_; }
    engine::Vec2 tilt() const { return tilt_; }
    engine::View& view() const { return *view_; }

  private:
    engine::View* view_ = nullptr;
    engine::Vec2 tilt_;
    bool restReadingDue_ = false;
    bool background_ = false;
    int quitStatus_ = -1;
    bool exitHandled_ = false;
};

/// The game's factory, or when it is empty one that makes the placeholder
/// application (a scene saying "no game yet").
engine::platform::ApplicationFactory factoryOrPlaceholder(engine::platform::ApplicationFactory game);

}  // namespace desktop
