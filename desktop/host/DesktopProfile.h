#pragma once
// How the stand-in Java side behaves on the desktop: plausible answers and
// events in place of the device's ad networks, permissions and system
// functions. A full-screen ad (interstitial, cross-promotion, rewarded)
// "shows" on request: it expands at once and closes about a second later (a
// rewarded one grants its reward first); preloads report loaded; permissions
// are granted; the album root is a folder of the user's data folder;
// analytics, the promotional pop-up, toasts, alerts and banner toggles are
// printed.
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

class DesktopProfile {
  public:
    /// How long a full-screen ad stays on screen.
    static constexpr double kAdSeconds = 1.0;

    /// The answers to set once the stand-ins are registered.
    static std::vector<JavaAnswer> answers(const std::string& albumRoot);

    /// Reads the calls recorded since the last time, at `now`.
    void onCalls(const std::vector<std::string>& calls, double now);
    /// The events due at `now`, in order, removed from the queue.
    std::vector<JavaEvent> takeDue(double now);
    /// The lines to print since the last time.
    std::vector<std::string> takeLog();

    size_t pending() const { return queue_.size(); }

  private:
    void schedule(JavaEvent event);

    std::vector<JavaEvent> queue_;  // by time, then order of scheduling
    std::vector<std::string> log_;
};

}  // namespace desktop
