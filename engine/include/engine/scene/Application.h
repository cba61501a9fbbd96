#pragma once
// The game's application object: exactly one, made by the native entry
// point and never destroyed. The platform calls launch once the view exists,
// then the background/foreground hooks any number of times.

namespace engine {

class Application {
public:
    /// The one instance, or null before it is made.
    static Application* instance();

    Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    virtual ~Application();

    /// Sets up the first scene; false when the game cannot start.
    virtual bool onLaunch() = 0;
    virtual void onEnterBackground() {}
    virtual void onEnterForeground() {}
};

}  // namespace engine
