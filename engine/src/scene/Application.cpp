/*
 * Passes lifecycle events and URL requests to the one current application object and to duties
 * registered by the engine. The duties live apart from that object, so they can be added before it
 * exists and outlast it.
 */
#include "engine/scene/Application.h"

#include <vector>

#include "engine/base/Log.h"

namespace engine {
namespace {
Application* current = nullptr;

// Engine wiring, installed once and kept for the whole process.
struct Duties {
    std::vector<Application::Duty> background;
    std::vector<Application::Duty> foreground;
    Application::UrlOpener urlOpener;
};

Duties& duties() {
    static auto* d = new Duties;
    return *d;
}
}  // namespace

Application* Application::instance() {
    return current;
}

Application::Application() {
    // A second instance would steal the platform's calls from the first.
    if (current) warn("Application: a second instance replaces the first");
    current = this;
}

Application::~Application() {
    // An instance that has been replaced must not clear the pointer to its successor.
    if (current == this) current = nullptr;
}

bool Application::openURL(const std::string& url) {
    if (!duties().urlOpener) {
        warn("Application: openURL failed: %s", url.c_str());
        return false;
    }
    return duties().urlOpener(url);
}

bool Application::launch() {
    if (!current) {
        warn("Application: launch failed: no application");
        return false;
    }
    return current->onLaunch();
}

void Application::enterBackground() {
    // The application's hook comes first, so what it changes, such as settings, is there when the
    // duties run. Duties run even without an application.
    if (current) current->onEnterBackground();
    for (const Duty& duty : duties().background) duty();
}

void Application::enterForeground() {
    // The order is the reverse of enterBackground: engine services resume before the application's
    // hook can use them.
    for (const Duty& duty : duties().foreground) duty();
    if (current) current->onEnterForeground();
}

void Application::addBackgroundDuty(Duty duty) {
    duties().background.push_back(std::move(duty));
}
void Application::addForegroundDuty(Duty duty) {
    duties().foreground.push_back(std::move(duty));
}
void Application::setUrlOpener(UrlOpener opener) {
    duties().urlOpener = std::move(opener);
}

}  // namespace engine
