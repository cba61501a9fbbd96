#include "engine/scene/Application.h"

#include "engine/base/Log.h"

namespace engine {
namespace {
Application* current = nullptr;
}

Application* Application::instance() { return current; }

Application::Application() {
    // A second instance would steal the platform's calls from the first.
    if (current) log("Application: a second instance replaces the first");
    current = this;
}

Application::~Application() {
    if (current == this) current = nullptr;
}

}  // namespace engine
