/*
 * Drives the engine from a test without a real device: it resets the singletons, steps the main
 * loop by a chosen time, feeds in input and reads back state. start() puts everything into a known
 * condition, and the time, drag and wait helpers all come down to stepDt(), which runs one frame.
 * Input goes straight to the event dispatcher, and the inspection calls query the live singletons.
 * Since that state is global, two harnesses alive at once would share it, and starting or
 * destroying one resets it for the other.
 */
#include "engine/testing/Harness.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <typeinfo>
#include <utility>

#include "engine/actions/ActionManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/CallProbe.h"
#include "engine/base/Log.h"
#include "engine/base/Platform.h"
#include "engine/events/Device.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/KeyCode.h"
#include "engine/events/Touch.h"
#include "engine/jni/AndroidLogRecords.h"
#include "engine/runtime/EngineServices.h"
#include "engine/scene/Application.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/View.h"

namespace engine {
namespace {

EventDispatcher& dispatcher() {
    return EventDispatcher::instance();
}

std::string typeName(const Node* node) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(typeid(*node).name(), nullptr, nullptr, &status);
    std::string name = (status == 0 && demangled) ? demangled : typeid(*node).name();
    // __cxa_demangle allocates the buffer with malloc and leaves it to the caller; free() accepts
    // the null of a failed call.
    std::free(demangled);
    return name;
}

void preOrder(Node* node, const std::function<bool(Node*)>& visit) {
    // A false result skips this node's subtree, while its siblings are still visited.
    if (!visit(node)) return;
    for (Node* child : node->getChildren()) preOrder(child, visit);
}

void dumpNode(const Node* node, int depth, std::string& out) {
    char line[256];
    // Just the numbers and flags pass through the fixed buffer; type and node names can be long
    // and are appended as strings.
    std::snprintf(line, sizeof line, " tag=%d z=%d pos=(%g,%g)%s%s\n", node->getTag(), node->getLocalZOrder(),
                  node->getPositionX(), node->getPositionY(), node->isVisible() ? "" : " hidden",
                  node->isRunning() ? " running" : "");
    out += std::string(static_cast<size_t>(depth) * 2, ' ') + typeName(node) + " \"" + node->getName() +
           "\"" + line;
    for (const Node* child : node->getChildren()) dumpNode(child, depth + 1, out);
}

// Run at the end of every start(), in the order added.
std::vector<std::function<void()>>& startHooks() {
    // Built on first use, so static initialisers in other source files can add hooks whatever
    // order they run in.
    static std::vector<std::function<void()>> hooks;
    return hooks;
}

// The animation interval is a float: 1/60 comes back slightly off, which
// would make advance() count one frame too many or too few. A whole rate
// is taken exactly.
double exactInterval(float interval) {
    // A float 1/60 inverts to about 59.999997, which rounds to 60 and gives 1.0/60 in double. An
    // interval of 0.03 inverts to 33.33, too far from a whole rate, and is returned as it is.
    double rate = std::round(1.0 / interval);
    return std::fabs(1.0 / interval - rate) < 1e-3 ? 1.0 / rate : interval;
}

}  // namespace

Harness::Harness() {
    start();
}
Harness::Harness(const HarnessOptions& options) {
    start(options);
}
Harness::~Harness() {
    resetEngine();
}

void Harness::resetEngine() {
    // Removed first, so calls made during the teardown do not reach the old listener.
    CallProbe::setListener(nullptr);
    Director::instance().resetForTests();
    // Drained here to free what the director's reset left in the pool, and again below for what
    // the later resets leave. The log is emptied after both, so teardown messages do not show up
    // in the next run.
    AutoreleasePool::instance().drain();
    ActionManager::instance().resetForTests();
    Scheduler::instance().resetForTests();
    dispatcher().resetForTests();
    Device::setAccelerometerEnabled(false);
    platform::resetForTests();
    AutoreleasePool::instance().drain();
    LogSink::instance().clear();
    // A test reads everything its run logged, however long.
    LogSink::instance().setCapacity(std::numeric_limits<size_t>::max());
    platform::setAndroidLogCapacity(std::numeric_limits<size_t>::max());
}

void Harness::start(const HarnessOptions& options) {
    resetEngine();
    installEngineServices();
    Director& director = Director::instance();
    if (options.preCreateView) {
        View* view = View::create("My Game");
        view->setFrameSize(options.frameSize.width, options.frameSize.height);
        if (options.designSize.width > 0 && options.designSize.height > 0)
            view->setDesignResolution(options.designSize.width, options.designSize.height);
        director.setView(view);
    }
    // A positive step in the options wins; otherwise the step follows the director's interval. It
    // is fixed here, so a later change of that interval has no effect on step() until the next
    // start().
    dt_ = options.dt > 0 ? options.dt : exactInterval(director.getAnimationInterval());
    time_ = 0;
    frames_ = 0;
    // Hooks come last, when services, the optional view and the clock are ready for them to use.
    for (const std::function<void()>& hook : startHooks()) hook();
}

void Harness::addStartHook(std::function<void()> hook) {
    // An empty function is dropped, as calling it in start() would throw. A hook added now first
    // runs at the next start() and stays for the rest of the process.
    if (hook) startHooks().push_back(std::move(hook));
}

// ---- application lifecycle ------------------------------------------------------

bool Harness::launch() {
    if (!Application::instance()) {
        warn("Harness: launch without an application");
        return false;
    }
    return Application::launch();
}

void Harness::enterBackground() {
    Application::enterBackground();
}

void Harness::enterForeground() {
    Application::enterForeground();
}

// ---- time ---------------------------------------------------------------------

void Harness::stepDt(double dt) {
    Director::instance().mainLoop(static_cast<float>(dt));
    // The clock moves on after the frame and by the unrounded step, so the float conversion above
    // does not build up in it.
    time_ += dt;
    ++frames_;
}

void Harness::step(int frames) {
    for (int i = 0; i < frames; ++i) stepDt(dt_);
}

void Harness::advance(double seconds) {
    // Rounds up to whole frames, less a tiny allowance for division error. With a step of 1/60,
    // 0.5 s is 30 frames even if the quotient lands a hair above 30, while 0.51 s (30.6) takes 31.
    // Zero seconds runs none.
    step(static_cast<int>(std::ceil(seconds / dt_ - 1e-9)));
}

// The condition is tested before each frame and once more after the last, so one that already
// holds costs no frame and one met by the final frame still counts.
bool Harness::stepUntil(const std::function<bool()>& pred, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (pred()) return true;
        step();
    }
    return pred();
}

// ---- input --------------------------------------------------------------------

bool Harness::touchDown(int id, const Vec2& p) {
    return dispatcher().dispatchTouch(EventDispatcher::TouchPhase::Began, id, p);
}
bool Harness::touchMove(int id, const Vec2& p) {
    return dispatcher().dispatchTouch(EventDispatcher::TouchPhase::Moved, id, p);
}
bool Harness::touchUp(int id, const Vec2& p) {
    return dispatcher().dispatchTouch(EventDispatcher::TouchPhase::Ended, id, p);
}
bool Harness::touchCancel(int id) {
    // A cancel carries no position of its own, so the touch's current one is used. An id with no
    // touch gives false and dispatches nothing.
    Touch* t = dispatcher().findTouch(id);
    return t && dispatcher().dispatchTouch(EventDispatcher::TouchPhase::Cancelled, id, t->getLocation());
}

// Both events fall between the same two frames, so nothing timed can happen during the press.
void Harness::tap(const Vec2& p) {
    touchDown(0, p);
    touchUp(0, p);
}

Vec2 Harness::centreOf(const Node* node) {
    const Size& s = node->getContentSize();
    return node->convertToWorldSpace(Vec2(s.width / 2, s.height / 2));
}

void Harness::tapNode(const Node* node) {
    tap(centreOf(node));
}

// A frame runs before each move. From (0,0) to (8,0) in 4 steps, the moves arrive at x = 2, 4, 6
// and 8. With no steps the touch goes straight from down to up, and without release touch 0 is
// left down for the caller to end.
void Harness::drag(const Vec2& from, const Vec2& to, int steps, bool release) {
    touchDown(0, from);
    for (int i = 1; i <= steps; ++i) {
        step();
        touchMove(0, from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
    }
    if (release) touchUp(0, to);
}

void Harness::dragPath(const std::vector<Vec2>& path, double seconds, bool release) {
    if (path.empty()) return;
    std::vector<float> lengths{0};  // cumulative length at each point
    for (size_t i = 1; i < path.size(); ++i)
        lengths.push_back(lengths.back() + path[i - 1].distance(path[i]));
    // Finds the point a given distance along the path. For (0,0), (3,0), (3,4) the lengths are 0,
    // 3, 7; a distance of 5 passes the first segment and lands halfway down the second, at (3,2).
    auto pointAt = [&](float along) {
        for (size_t i = 1; i < path.size(); ++i) {
            // The last segment is not skipped, so a distance rounded past the total still ends on
            // the path.
            if (along > lengths[i] && i + 1 < path.size()) continue;
            float seg = lengths[i] - lengths[i - 1];
            // Two equal neighbouring points make a segment of length zero; taking its end avoids
            // dividing by zero.
            float f = seg > 0 ? std::min(1.0f, (along - lengths[i - 1]) / seg) : 1.0f;
            return path[i - 1] + (path[i] - path[i - 1]) * f;
        }
        return path.back();
    };
    touchDown(0, path.front());
    // At least one frame, so a zero duration still produces a move to the end.
    int frames = std::max(1, static_cast<int>(std::ceil(seconds / dt_ - 1e-9)));
    for (int i = 1; i <= frames; ++i) {
        step();
        // The final move takes the end point itself, free of interpolation error.
        touchMove(0, i == frames ? path.back() : pointAt(lengths.back() * static_cast<float>(i) / frames));
    }
    if (release) touchUp(0, path.back());
}

bool Harness::keyPress(int code) {
    return dispatcher().dispatchKeyPressed(code);
}
bool Harness::keyRelease(int code) {
    return dispatcher().dispatchKeyReleased(code);
}

void Harness::back() {
    keyPress(KeyCode::BACK);
    keyRelease(KeyCode::BACK);
}

bool Harness::accelerate(double x, double y, double z) {
    // Stamped with the harness clock, so readings are spaced by simulated time and not by how fast
    // the test runs.
    return dispatcher().dispatchAcceleration(Acceleration{x, y, z, time_});
}

// ---- inspection -----------------------------------------------------------------

Scene* Harness::runningScene() {
    return Director::instance().getRunningScene();
}

std::vector<Scene*> Harness::sceneStack() {
    const auto& stack = Director::instance().getSceneStack();
    // A copy, so the caller can step the engine and change the stack while walking the result.
    return {stack.begin(), stack.end()};
}

Node* Harness::find(const std::string& name) {
    return findIn(runningScene(), name);
}

Node* Harness::findIn(Node* root, const std::string& name) {
    if (!root) return nullptr;
    // The root itself may be the match. Null is accepted above so that find() works with no
    // running scene.
    return root->getName() == name ? root : root->findDescendantByName(name);
}

std::vector<Node*> Harness::findAll(const std::function<bool(Node*)>& pred) {
    std::vector<Node*> out;
    if (Scene* root = runningScene())
        preOrder(root, [&](Node* n) {
            if (pred(n)) out.push_back(n);
            // Returning true regardless of the match keeps the walk going into children of nodes
            // that do not match, and of those that do.
            return true;
        });
    return out;
}

std::string Harness::dumpTree(const Node* root) {
    std::string out;
    if (root) dumpNode(root, 0, out);
    return out;
}

std::vector<EventListener*> Harness::listeners(EventListener::Type type) {
    return dispatcher().listenersInDispatchOrder(type);
}
bool Harness::dispatchEnabled() {
    return dispatcher().isEnabled();
}
bool Harness::accelerometerEnabled() {
    return Device::isAccelerometerEnabled();
}
size_t Harness::runningActions(const Node* target) {
    return ActionManager::instance().getNumberOfRunningActionsInTarget(target);
}
size_t Harness::runningActions() {
    return ActionManager::instance().runningActionCount();
}
int Harness::timers(const void* target) {
    return Scheduler::instance().timerCountForTarget(target);
}
int Harness::timers() {
    return Scheduler::instance().timerCount();
}
int Harness::liveCount() {
    return Ref::liveCount();
}
int Harness::liveCount(const std::string& typeName) {
    return Ref::liveCountOf(typeName);
}
std::map<std::string, int> Harness::liveCounts() {
    return Ref::liveCountsByType();
}
size_t Harness::poolSize() {
    return AutoreleasePool::instance().size();
}
void Harness::drainPool() {
    AutoreleasePool::instance().drain();
}

int Harness::exitStatus() {
    return platform::recordedExitStatus();
}
bool Harness::directorEnded() {
    return Director::instance().isEnded();
}

std::vector<std::string> Harness::logLines() {
    return LogSink::instance().lines();
}
bool Harness::logContains(const std::string& text) {
    return LogSink::instance().contains(text);
}
int Harness::logCount(const std::string& text) {
    return LogSink::instance().count(text);
}
void Harness::clearLog() {
    LogSink::instance().clear();
}

}  // namespace engine
