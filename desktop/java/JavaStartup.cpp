#include "JavaStartup.h"

#include "GameSession.h"
#include "JavaSide.h"
#include "JvmHost.h"
#include "app/GameEntry.h"
#include "engine/base/Log.h"

namespace desktop {

bool startJavaSide(std::string& error) {
    engine::platform::setApplicationFactory(factoryOrPlaceholder(game::applicationFactory()));
    if (!javaside::JvmHost::start()) {
        error = "the Java VM did not start";
        return false;
    }
    javaside::JavaSide java;
    if (!java.launchApp()) {
        error = "the Java launcher failed: " + java.lastError();
        return false;
    }
    // A stand-in without its bridge leaves that service silent; the game still runs.
    if (!java.registerAll())
        engine::log("desktop: not every stand-in registered with its bridge: %s", java.lastError().c_str());
    return true;
}

}  // namespace desktop
