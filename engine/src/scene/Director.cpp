/*
 * Keeps the stack of scenes and runs the frame loop that updates, switches and draws them.
 * Requests such as replaceScene only change the stack and raise pendingSwitch_. The running scene
 * changes later, in mainLoop, when switchScene compares the top of the stack with running_. Until
 * then the two may differ, and running_ may have left the stack, which is why it holds a reference
 * of its own. Ending is deferred in the same way.
 */
#include "engine/scene/Director.h"

#include "engine/actions/ActionManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/CallProbe.h"
#include "engine/base/Log.h"
#include "engine/base/Platform.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Transition.h"
#include "engine/scene/View.h"

namespace engine {

Director& Director::instance() {
    // Immortal: scenes may still call it during static destruction.
    static auto* director = new Director;
    return *director;
}

void Director::setView(View* view) {
    assignRetained(view_, view);
}

Size Director::getWindowSize() const {
    return view_ ? view_->getDesignResolutionSize() : Size::ZERO;
}
Size Director::getVisibleSize() const {
    return view_ ? view_->getVisibleSize() : Size::ZERO;
}
Vec2 Director::getVisibleOrigin() const {
    return view_ ? view_->getVisibleOrigin() : Vec2::ZERO;
}

Scheduler& Director::getScheduler() const {
    return Scheduler::instance();
}
ActionManager& Director::getActionManager() const {
    return ActionManager::instance();
}
EventDispatcher& Director::getEventDispatcher() const {
    return EventDispatcher::instance();
}

// ---- scene stack -------------------------------------------------------------------

bool Director::refuse(Scene* scene, const char* op) const {
    if (!scene) {
        warn("%s: the scene is null", op);
        return true;
    }
    // switchScene uses isOnStack to tell a covered scene from a removed one, so a scene may be on
    // the stack only once.
    if (isOnStack(scene)) {
        warn("%s: the scene is on the stack already", op);
        return true;
    }
    return false;
}

void Director::setShowStats(bool on) {
    CallProbe::hit("Director::setShowStats");
    showStats_ = on;
}

void Director::setAnimationInterval(float seconds) {
    CallProbe::hit("Director::setAnimationInterval");
    animationInterval_ = seconds;
}

void Director::runScene(Scene* scene) {
    CallProbe::hit("Director::runScene");
    // Between a first request and the next frame the stack is filled while running_ is still null,
    // so both are tested.
    if (running_ || !stack_.empty()) {
        warn("runScene: a scene runs already; use replaceScene");
        return;
    }
    if (refuse(scene, "runScene")) return;
    stack_.pushBack(scene);
    pendingSwitch_ = true;
}

void Director::replaceScene(Scene* scene) {
    if (stack_.empty()) {
        if (refuse(scene, "replaceScene")) return;
        stack_.pushBack(scene);
        pendingSwitch_ = true;
        return;
    }
    if (refuse(scene, "replaceScene")) return;
    // The old top loses only the stack's reference here; if it is running, running_ keeps it alive
    // until its exit hooks have been called.
    stack_.replace(stack_.size() - 1, scene);
    pendingSwitch_ = true;
}

void Director::pushScene(Scene* scene) {
    if (refuse(scene, "pushScene")) return;
    stack_.pushBack(scene);
    pendingSwitch_ = true;
}

void Director::popScene() {
    if (stack_.empty()) {
        warn("popScene: the scene stack is empty");
        return;
    }
    stack_.erase(stack_.size() - 1);
    // With no scene left to switch to, popping the last one ends the loop; finishEnd then exits
    // the scene still running.
    if (stack_.empty())
        end();
    else
        pendingSwitch_ = true;
}

void Director::end() {
    endPending_ = true;
}

// ---- frame loop ----------------------------------------------------------------------

void Director::mainLoop(float dt) {
    if (ended_ || !animating_) return;
    deltaTime_ = dt;
    runningSceneAge_ += dt;
    platform::advanceSimulatedTime(dt);
    Scheduler::instance().update(dt);
    for (const FrameService& service : frameServices_) service(dt);
    // Ending takes precedence over a switch. Either happens before the render hook, so a new scene
    // is drawn in the same frame.
    if (endPending_)
        finishEnd();
    else if (pendingSwitch_)
        switchScene();
    if (renderHook_ && running_) renderHook_(running_);
    // The pool is drained after drawing, so autoreleased objects made during the frame last until
    // it is finished.
    AutoreleasePool::instance().drain();
    ++frames_;
}

void Director::setRunning(Scene* scene) {
    Scene* previous = running_;
    running_ = scene;
    if (scene != previous) runningSceneAge_ = 0;
    // Retaining before releasing keeps the scene alive when the new and the previous one are the
    // same.
    if (running_) running_->retain();
    if (previous) previous->release();
}

void Director::switchScene() {
    // A request made by the hooks below waits for the next boundary.
    pendingSwitch_ = false;
    Scene* in = stack_.back();
    Scene* out = running_;
    // A push and a pop within one frame lead back to the running scene, which then sees no hooks.
    if (!in || in == out) return;
    // This reference keeps the scene alive if a hook below takes it off the stack.
    in->retain();

    auto* outTransition = dynamic_cast<Transition*>(out);
    bool handedOver = false;
    if (dynamic_cast<Transition*>(in)) {
        // The transition delivers the out-scene's hooks itself.
    } else if (outTransition) {
        // A finished transition has already entered its in-scene, so the enter hooks are skipped
        // below. If it was cut short, or another scene follows, it is told to abandon the
        // hand-over before its own exit.
        handedOver = outTransition->didHandOver() && outTransition->getInScene() == in;
        if (!handedOver) outTransition->abandonHandOver();
        outTransition->onExitTransitionDidStart();
        outTransition->onExit();
        outTransition->cleanup();
    } else if (out) {
        out->onExitTransitionDidStart();
        out->onExit();
        // A scene covered by pushScene is still on the stack and only exits, so it can be entered
        // again; a popped or replaced one is also cleaned up.
        if (!isOnStack(out)) out->cleanup();
    }
    setRunning(in);
    if (!handedOver) {
        in->onEnter();
        in->onEnterTransitionDidFinish();
    }
    in->release();
}

void Director::finishEnd() {
    endPending_ = false;
    ended_ = true;
    pendingSwitch_ = false;
    Scene* out = running_;
    if (out) {
        out->retain();
        out->onExitTransitionDidStart();
        out->onExit();
        out->cleanup();
        setRunning(nullptr);
    }
    Vector<Scene*> stack;
    // Swapping empties the member first, so a cleanup that alters the stack does not disturb the
    // loop over the local copy.
    stack.swap(stack_);
    for (Scene* s : stack)
        if (s != out) s->cleanup();
    stack.clear();
    if (out) out->release();
    // Duties run after the scenes' exit and cleanup, so settings written there are still flushed.
    for (const EndDuty& duty : endDuties_) duty();
}

// Scenes get cleanup but no exit hooks here. Frame services and end duties stay registered, as
// installEngineServices adds them only once per process.
void Director::resetForTests() {
    Vector<Scene*> stack;
    stack.swap(stack_);
    for (Scene* s : stack) s->cleanup();
    if (running_) running_->cleanup();
    setRunning(nullptr);
    stack.clear();
    setView(nullptr);
    renderHook_ = nullptr;
    showStats_ = false;
    animationInterval_ = 1.0f / 60;
    deltaTime_ = 0;
    frames_ = 0;
    pendingSwitch_ = endPending_ = ended_ = false;
    animating_ = true;
    touchSettleTime_ = runningSceneAge_ = 0;
}

}  // namespace engine
