#pragma once
// The headless test harness: the director on a manual clock, input injected
// in design coordinates and dispatched at once, and inspection of the scene
// tree, the services and the captured log. No real time, no threads.
//
//   Harness h;                  // start() with the defaults
//   Director::instance().runScene(scene);
//   h.step();                   // the scene enters at this frame's boundary
//   h.tap({100, 200});
//   h.advance(0.5);             // 30 frames at 1/60 s

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/events/EventListener.h"

namespace engine {

class Node;
class Ref;
class Scene;

struct HarnessOptions {
    /// Device pixels of the view.
    Size frameSize{1136, 768};
    /// Whether the platform created the view before launch (Director::getView()).
    bool preCreateView = true;
    /// A design resolution to set on the view at start; none when zero.
    Size designSize{};
    /// Seconds per frame; 0 = the director's animation interval.
    double dt = 0;
};

class Harness {
  public:
    /// Starts with the default options.
    Harness();
    explicit Harness(const HarnessOptions& options);
    /// Resets the engine again, so no state leaks into the next test.
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    /// Resets all engine state (director, scheduler, actions, dispatcher,
    /// device switches, platform clocks, random and exit hook, autorelease
    /// pool, log) and the clock, then runs the start hooks.
    void start(const HarnessOptions& options = {});
    /// Runs at the end of every start() from now on, on the fresh engine, in the
    /// order added: for what the test support of a program built on the
    /// engine must put back after a reset (a listener its once-made object
    /// keeps, say).
    static void addStartHook(std::function<void()> hook);

    // ---- application lifecycle -----------------------------------------------------
    /// The application's onLaunch; false (with a log line) without an application.
    bool launch();
    void enterBackground();
    void enterForeground();

    // ---- time -------------------------------------------------------------------
    void step(int frames = 1);
    /// One frame of the given length.
    void stepDt(double dt);
    /// ceil(seconds / dt - 1e-9) frames.
    void advance(double seconds);
    /// Steps until pred() holds (checked before each frame); false when it
    /// still fails after maxFrames frames.
    bool stepUntil(const std::function<bool()>& pred, int maxFrames = 600);
    /// Frames stepped since start.
    int frame() const { return frames_; }
    /// Simulated seconds since start.
    double time() const { return time_; }
    double dt() const { return dt_; }

    // ---- input (design coordinates, dispatched at once) ------------------------------
    /// False when the event was dropped (dispatch switched off, touch not down).
    bool touchDown(int id, const Vec2& p);
    bool touchMove(int id, const Vec2& p);
    bool touchUp(int id, const Vec2& p);
    /// Cancels the touch where it last was.
    bool touchCancel(int id);
    /// Press and release at one point (touch id 0).
    void tap(const Vec2& p);
    /// The world position of the centre of the node's content rect.
    void tapNode(const Node* node);
    static Vec2 centreOf(const Node* node);
    /// Press at `from`, `steps` moves in equal parts to `to` with one frame
    /// stepped before each move, and a release at `to` when asked (touch id 0).
    void drag(const Vec2& from, const Vec2& to, int steps, bool release = true);
    /// Press at the first point, then one move per frame along the polyline
    /// for `seconds`, ending on the last point, then a release when asked.
    void dragPath(const std::vector<Vec2>& path, double seconds, bool release = true);
    bool keyPress(int code);
    bool keyRelease(int code);
    /// Press and release of the back key.
    void back();
    /// A reading stamped with the simulated time; false when dropped (the
    /// accelerometer or the dispatch switch off).
    bool accelerate(double x, double y = 0, double z = 0);

    // ---- inspection ---------------------------------------------------------------
    static Scene* runningScene();
    static std::vector<Scene*> sceneStack();
    /// The first node of that name in the running scene (itself included, then
    /// pre-order over the descendants in child order).
    static Node* find(const std::string& name);
    static Node* findIn(Node* root, const std::string& name);
    /// Every node of the running scene for which pred holds, in pre-order.
    static std::vector<Node*> findAll(const std::function<bool(Node*)>& pred);
    template <class T>
    static std::vector<T*> findAllOfType() {
        std::vector<T*> out;
        for (Node* n : findAll([](Node* n) { return dynamic_cast<T*>(n) != nullptr; }))
            out.push_back(dynamic_cast<T*>(n));
        return out;
    }
    /// One line per node, indented by depth: type, name, tag, z, position,
    /// visible, running.
    static std::string dumpTree(const Node* root);

    static std::vector<EventListener*> listeners(EventListener::Type type);
    static bool dispatchEnabled();
    static bool accelerometerEnabled();
    static size_t runningActions(const Node* target);
    static size_t runningActions();
    static int timers(const void* target);
    /// Timers of every target.
    static int timers();
    static int liveCount();
    static int liveCount(const std::string& typeName);
    static std::map<std::string, int> liveCounts();
    static size_t poolSize();
    static void drainPool();

    // ---- captures ---------------------------------------------------------------------
    /// The status of the last exit request; -1 while none was made.
    static int exitStatus();
    static bool directorEnded();
    static std::vector<std::string> logLines();
    static bool logContains(const std::string& text);
    static int logCount(const std::string& text);
    static void clearLog();

  private:
    static void resetEngine();

    double dt_ = 1.0 / 60;
    double time_ = 0;
    int frames_ = 0;
};

}  // namespace engine
