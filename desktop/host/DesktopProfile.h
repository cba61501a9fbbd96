#pragma once
// How the stand-in Java side behaves on the desktop: plausible answers and
// events in place of the device's ad networks, permissions and system
// functions. A full-screen ad (interstitial, cross-promotion, rewarded)
// "shows" on request: it expands at once and closes about a second later (a
// rewarded one grants its reward first); preloads report loaded; permissions
// are granted; the album root is a folder of the user's data folder;
// analytics, the promotional pop-up, the more-games page, toasts, alerts and
// banner toggles are printed, and so are the web pages the game opens (the
// privacy policy), as no browser is started; the looping-sound player's calls
// are handed to the host to play.
//
// Pure logic over the stand-ins' call record ("Class.method(arg,...)@thread"):
// the host sets the answers once, feeds the record every frame and fires the
// events that are due.

#include <string>
#include <variant>
#include <vector>

namespace desktop {

/// One answer of a stand-in method ("Class.method").
struct JavaAnswer {
    std::string key;
    std::variant<bool, std::string> value;
};

/// One native event to fire: cls.event(args).
struct JavaEvent {
    std::string cls;
    std::string event;
    std::vector<std::variant<bool, int, std::string>> args;
    double at = 0;  ///< seconds on the host's clock
};

/// A call of the Java looping-sound player, to be played by the host.
struct LoopSoundRequest {
    std::string method;  ///< "playLoopSound", "pauseLoopSound", "stopLoopSound", "preloadLoopSounds",
                         ///< "unloadLoopSounds"
    std::string path;    ///< the asset path as the game gave it
    bool loop = false;   ///< playLoopSound's loop flag
};

class DesktopProfile {
  public:
    /// How long a full-screen ad stays on screen.
    static constexpr double kAdSeconds = 1.0;

    /// The answers to set once the stand-ins are registered.
    static std::vector<JavaAnswer> answers(const std::string& albumRoot);

    /// Reads the calls recorded since the last time, at `now`.
    void onCalls(const std::vector<std::string>& calls, double now);
    /// A web page the game asked the platform to open.
    void onOpenUrl(const std::string& url);
    /// The events due at `now`, in order, removed from the queue.
    std::vector<JavaEvent> takeDue(double now);
    /// The lines to print since the last time.
    std::vector<std::string> takeLog();
    /// The looping-sound player's calls since the last time, in order.
    std::vector<LoopSoundRequest> takeLoopSounds();

    size_t pending() const { return queue_.size(); }

  private:
    void schedule(JavaEvent event);

    std::vector<JavaEvent> queue_;  // by time, then order of scheduling
    std::vector<std::string> log_;
    std::vector<LoopSoundRequest> loopSounds_;
};

}  // namespace desktop
