#pragma once
// The game's application object: exactly one, made by the native entry
// point and never destroyed. The platform calls launch once the view exists,
// then the background/foreground hooks any number of times.

#include <functional>
#include <string>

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

    /// Opens an http or https page in the system browser; false when refused
    /// or when no opener is installed.
    bool openURL(const std::string& url);

    // ---- what the platform calls ------------------------------------------------
    // The engine's own duties run around the game's hooks: going to the
    // background the game's hook runs first, then the duties (pause effects,
    // flush settings); coming back the duties run first, then the game's hook.
    static bool launch();
    static void enterBackground();
    static void enterForeground();

    using Duty = std::function<void()>;
    static void addBackgroundDuty(Duty duty);
    static void addForegroundDuty(Duty duty);
    using UrlOpener = std::function<bool(const std::string& url)>;
    static void setUrlOpener(UrlOpener opener);
};

}  // namespace engine
