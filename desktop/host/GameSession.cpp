/*
 * Brings the engine up in a fixed order and then feeds it events and frames. start sets the
 * clocks, folders and services, runs the caller's start-up, and only then makes the view and
 * launches. A failure returns false with a message and does not undo the steps before it.
 * Afterwards deliver passes most events straight on but only stores a tilt, which frame turns into
 * readings.
 */
#include "GameSession.h"

#include <filesystem>
#include <memory>
#include <system_error>

#include "PlaceholderApplication.h"
#include "engine/base/Log.h"
#include "engine/base/Platform.h"
#include "engine/events/EventDispatcher.h"
#include "engine/io/FileUtils.h"
#include "engine/net/CurlHttpBackend.h"
#include "engine/net/HttpClient.h"
#include "engine/runtime/EngineServices.h"
#include "engine/scene/Application.h"
#include "engine/scene/Director.h"
#include "engine/scene/View.h"

namespace desktop {

// The factory returns nothing; start checks through Application::instance() that an application
// object exists.
engine::platform::ApplicationFactory factoryOrPlaceholder(engine::platform::ApplicationFactory game) {
    if (game) return game;
    return [] { new PlaceholderApplication; };
}

bool GameSession::start(const Setup& setup, const std::function<bool(std::string& error)>& startUp,
                        std::string& error) {
    engine::platform::setHeadlessClocks(setup.manualClock);
    if (setup.manualClock) {
        // Headless, the process outlives the game: the run still writes its
        // contact sheet and says how it ended.
        engine::platform::setExitHandler([this](int status) { quitStatus_ = status; });
        // Tells the destructor to clear the handler: the lambda captures `this` and must not be
        // called once the session is gone.
        exitHandled_ = true;
    }
    engine::FileUtils& files = engine::FileUtils::getInstance();
    // A missing asset folder is only warned about and start goes on, whereas a missing data folder
    // stops it.
    if (!files.isDirectory(setup.assetRoot))
        engine::warn("desktop: the asset root %s is not a folder; assets will be missing",
                     setup.assetRoot.c_str());
    files.setAssetRoot(setup.assetRoot);
    std::error_code ec;
    std::filesystem::create_directories(setup.writablePath, ec);  // parents too, unlike the engine
    files.setWritablePath(setup.writablePath);
    if (ec || !files.isDirectory(files.writablePath())) {
        error = "cannot make the data folder " + setup.writablePath;
        return false;
    }
    engine::installEngineServices();
    engine::CurlHttpBackend::Options network;
    network.trustedPem = setup.trustedPem;
    // Set before startUp runs, so application code that uses HTTP during start-up already finds
    // this backend.
    engine::HttpClient::getInstance().setBackend(std::make_unique<engine::CurlHttpBackend>(network));

    if (!startUp(error)) return false;
    if (!engine::Application::instance()) {
        error = "start-up made no application object";
        return false;
    }

    // The platform's view exists before the launch, as on the device.
    engine::Director& director = engine::Director::instance();
    view_ = engine::View::create("My Game");
    view_->setFrameSize(float(setup.frameWidth), float(setup.frameHeight));
    director.setView(view_);
    if (!engine::Application::launch()) {
        error = "the game refused to launch";
        return false;
    }
    return true;
}

void GameSession::deliver(const EngineEvent& event) {
    engine::EventDispatcher& dispatcher = engine::EventDispatcher::instance();
    switch (event.kind) {
        case EngineEvent::Kind::Touch:
            dispatcher.dispatchTouch(event.phase, event.finger, event.location);
            break;
        case EngineEvent::Kind::KeyPressed:
            dispatcher.dispatchKeyPressed(event.keyCode);
            break;
        case EngineEvent::Kind::KeyReleased:
            dispatcher.dispatchKeyReleased(event.keyCode);
            break;
        case EngineEvent::Kind::Tilt:
            // Nothing is dispatched yet. A tilt of (0.5, 0) is repeated by each frame until a new
            // one arrives; a zero tilt leaves one rest reading due, even if nothing was tilted
            // before.
            tilt_ = event.tilt;
            restReadingDue_ = tilt_ == engine::Vec2::ZERO;
            break;
        case EngineEvent::Kind::Background:
            // The flag makes the two calls alternate: a second Background in a row, or a
            // Foreground without a Background, does not reach the application.
            if (!background_) engine::Application::enterBackground();
            background_ = true;
            break;
        case EngineEvent::Kind::Foreground:
            if (background_) engine::Application::enterForeground();
            background_ = false;
            break;
        case EngineEvent::Kind::End:
            engine::Director::instance().end();
            break;
    }
}

void GameSession::frame(float dt) {
    // A device delivers readings continuously; the host sends one a frame
    // while tilted and one rest reading when the tilt ends.
    if (tilt_ != engine::Vec2::ZERO || restReadingDue_) {
        // Goes out ahead of mainLoop, so the frame about to run already has the current reading.
        engine::EventDispatcher::instance().dispatchAcceleration(
            engine::Acceleration{tilt_.x, tilt_.y, 0, engine::platform::monotonicSeconds()});
        restReadingDue_ = false;
    }
    engine::Director::instance().mainLoop(dt);
}

GameSession::~GameSession() {
    if (exitHandled_) engine::platform::setExitHandler(nullptr);
}

bool GameSession::ended() const {
    return engine::Director::instance().isEnded();
}

}  // namespace desktop
