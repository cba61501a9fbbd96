#include "JavaStartup.h"

#include <filesystem>
#include <system_error>

#include "GameSession.h"
#include "JavaSide.h"
#include "JvmHost.h"
#include "ProfileDriver.h"
#include "app/GameEntry.h"
#include "engine/base/Log.h"
#include "engine/base/Platform.h"
#include "engine/net/UrlOpener.h"
#include "engine/scene/Application.h"
#include "engine/scene/Director.h"

namespace desktop {

bool startJavaSide(const std::string& albumRoot, std::string& error) {
    engine::platform::setApplicationFactory(factoryOrPlaceholder(game::applicationFactory()));
    if (!javaside::JvmHost::start()) {
        error = "the Java VM did not start";
        return false;
    }
    static javaside::JavaSide java;  // lives as long as the VM
    if (!java.launchApp()) {
        error = "the Java launcher failed: " + java.lastError();
        return false;
    }
    // A stand-in without its bridge leaves that service silent; the game still runs.
    if (!java.registerAll())
        engine::warn("desktop: not every stand-in registered with its bridge: %s", java.lastError().c_str());

    std::error_code ec;
    std::filesystem::create_directories(albumRoot, ec);
    if (ec)
        engine::warn("desktop: cannot make the album folder %s: %s", albumRoot.c_str(), ec.message().c_str());
    static ProfileDriver profile(java);
    if (!profile.applyAnswers(albumRoot))
        engine::warn("desktop: the Java side refused an answer: %s", java.lastError().c_str());
    engine::UrlOpener::getInstance().setLauncher([](const std::string& url) {
        profile.openUrl(url);
        return true;
    });
    engine::Director::instance().addFrameService(
        [](float) { profile.tick(engine::platform::monotonicSeconds()); });
    // Frames stop in the background: what the app asked of Java on the way
    // out (the frying loop's pause) is done at once.
    engine::Application::addBackgroundDuty([] { profile.tick(engine::platform::monotonicSeconds()); });
    return true;
}

}  // namespace desktop
