#pragma once
// The director: window geometry, the scene stack and the frame loop.
//
// Stack operations change the stack at once and record a pending switch to
// the new top; the running scene changes only at the frame boundary, at most
// once per frame. One frame (mainLoop) is: scheduler tick (actions, per-frame
// updates, timers, main-thread queue), then the pending switch or end, then
// the render hook, then the autorelease pool drain and the frame count.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/RefVector.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

namespace engine {

class ActionManager;
class EventDispatcher;
class Scene;
class Scheduler;
class View;

class Director {
  public:
    static Director& instance();

    // ---- geometry -------------------------------------------------------------
    /// The view, or null unless the platform created one.
    View* getView() const { return view_; }
    void setView(View* view);
    /// The design resolution (the frame size before one is set; zero without a view).
    Size getWindowSize() const;
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    float getContentScaleFactor() const { return 1; }

    void setShowStats(bool on);
    bool isShowStats() const { return showStats_; }
    void setAnimationInterval(float seconds);
    float getAnimationInterval() const { return animationInterval_; }
    /// The dt of the current (or last) frame.
    float getDeltaTime() const { return deltaTime_; }
    uint64_t frameCount() const { return frames_; }

    Scheduler& getScheduler() const;
    ActionManager& getActionManager() const;
    EventDispatcher& getEventDispatcher() const;

    // ---- scene stack ------------------------------------------------------------
    /// Null before the first switch; the transition while one runs.
    Scene* getRunningScene() const { return running_; }
    /// stack := [scene]; ignored when a scene runs or is pending.
    void runScene(Scene* scene);
    /// Replaces the top entry; acts as runScene on an empty stack.
    void replaceScene(Scene* scene);
    /// Covers the top; the covered scene stays alive on the stack.
    void pushScene(Scene* scene);
    /// Removes the top; popping the last scene ends the director.
    void popScene();
    /// At the next boundary the running scene exits and is cleaned up, every
    /// stack scene is cleaned up and released, and frames stop.
    void end();
    bool isEnded() const { return ended_; }

    /// While stopped no frame runs at all (queued main-thread tasks wait).
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }

    // ---- settling ---------------------------------------------------------------------
    /// A press that begins while the running scene has run for less than this
    /// (counted from the frame it became the running scene; a transition and
    /// the scene it hands over to each start the count) reaches no listener,
    /// nor do its moves and its release: a quick second tap meant for the
    /// screen just left does not land on the new one. 0 (the default) is off.
    void setTouchSettleTime(float seconds) { touchSettleTime_ = seconds; }
    float getTouchSettleTime() const { return touchSettleTime_; }
    /// Seconds the running scene has run, frames after its switch added up.
    float getRunningSceneAge() const { return runningSceneAge_; }
    bool isRunningSceneSettling() const { return running_ && runningSceneAge_ < touchSettleTime_; }

    // ---- frame loop ---------------------------------------------------------------
    void mainLoop(float dt);
    /// Called once per frame after the scene switch with the running scene;
    /// the graphics or desktop side installs it. None by default.
    using RenderHook = std::function<void(Scene* running)>;
    void setRenderHook(RenderHook hook) { renderHook_ = std::move(hook); }

    /// Engine services that tick with the frames (audio, HTTP), run after the
    /// scheduler; and duties run once when the director ends. Both are engine
    /// wiring: they survive resetForTests.
    using FrameService = std::function<void(float dt)>;
    void addFrameService(FrameService service) { frameServices_.push_back(std::move(service)); }
    using EndDuty = std::function<void()>;
    void addEndDuty(EndDuty duty) { endDuties_.push_back(std::move(duty)); }

    // ---- inspection (tests) -----------------------------------------------------------
    const Vector<Scene*>& getSceneStack() const { return stack_; }
    size_t getStackDepth() const { return stack_.size(); }
    bool hasPendingSwitch() const { return pendingSwitch_; }
    bool isEndPending() const { return endPending_; }
    /// Tests only: drops the scenes (cleaned up, no exit hooks), the view and
    /// the render hook, and restores every default.
    void resetForTests();

  private:
    Director() = default;
    bool isOnStack(const Scene* scene) const { return stack_.contains(const_cast<Scene*>(scene)); }
    bool refuse(Scene* scene, const char* op) const;
    void setRunning(Scene* scene);
    void switchScene();
    void finishEnd();

    View* view_ = nullptr;
    bool showStats_ = false;
    float animationInterval_ = 1.0f / 60;
    float deltaTime_ = 0;
    uint64_t frames_ = 0;

    Vector<Scene*> stack_;
    Scene* running_ = nullptr;
    bool pendingSwitch_ = false;
    bool endPending_ = false;
    bool ended_ = false;
    bool animating_ = true;
    float touchSettleTime_ = 0;
    float runningSceneAge_ = 0;
    RenderHook renderHook_;
    std::vector<FrameService> frameServices_;
    std::vector<EndDuty> endDuties_;
};

}  // namespace engine
