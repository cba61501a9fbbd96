#pragma once
// A probe on the engine's set-up calls (the view's design resolution, the
// statistics display, the frame interval, the search paths, the first scene),
// so a test can see the order in which the application makes them. Each
// probed call names itself, as "Class::method", before it acts; with no
// listener attached that costs one check. Main thread only.

#include <functional>

namespace engine {

class CallProbe {
  public:
    using Listener = std::function<void(const char* call)>;
    /// Attaches the listener; an empty one detaches it.
    static void setListener(Listener listener);
    /// Tells the listener, when there is one, that the named call is made.
    static void hit(const char* call);
};

}  // namespace engine
