/*
 * Connects audio, HTTP, settings and URL opening to the Director's frame loop and the
 * Application's lifecycle, so neither of those needs to know the services.
 */
#include "engine/runtime/EngineServices.h"

#include "engine/audio/AudioEngine.h"
#include "engine/io/Settings.h"
#include "engine/net/HttpClient.h"
#include "engine/net/UrlOpener.h"
#include "engine/scene/Application.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"

namespace engine {

void installEngineServices() {
    // The registrations below append to lists, so without this flag a second call would update
    // audio and HTTP twice per frame.
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        Director& director = Director::instance();
        director.addFrameService([](float dt) {
            AudioEngine::getInstance().update(dt);
            HttpClient::getInstance().update(dt);
        });
        director.addEndDuty([] {
            // HTTP stops first, so a setting changed during its shutdown is still part of the
            // flush.
            HttpClient::getInstance().shutdown();
            Settings::getInstance().flush();
        });
        Application::addBackgroundDuty([] {
            AudioEngine::getInstance().enterBackground();
            Settings::getInstance().flush();
        });
        Application::addForegroundDuty([] { AudioEngine::getInstance().enterForeground(); });
        Application::setUrlOpener([](const std::string& url) { return UrlOpener::getInstance().open(url); });
    }
    Scheduler::installMainThreadHandoff();
    // Tasks posted by the HTTP client are handed to the scheduler to run on the main thread.
    HttpClient::getInstance().setPoster(
        [](HttpClient::Task task) { Scheduler::instance().performInMainThread(std::move(task)); });
}

}  // namespace engine
