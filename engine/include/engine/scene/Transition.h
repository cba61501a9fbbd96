#pragma once
// A scene that plays the change from the running scene to a new one, then
// hands over to the new scene. Used with replaceScene.
//
// Enter: input off, the out-scene starts exiting, the in-scene enters.
// finish() (called by the subclass when its effect ends) schedules
// setNewScene for the next tick, which hands over: the director replaces the
// transition by the in-scene at that frame's boundary, where the transition's
// exit gives the out-scene onExit, the in-scene onEnterTransitionDidFinish and
// turns input back on. If the transition is replaced or the director ends
// before the hand-over, both scenes exit and are cleaned up instead.

#include "engine/scene/Scene.h"

namespace engine {

class Transition : public Scene {
  public:
    static Transition* create(float duration, Scene* inScene);
    Transition() = default;
    ~Transition() override;

    using Scene::init;
    /// The out-scene is the running scene now (an empty scene if none).
    virtual bool init(float duration, Scene* inScene);

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;

    /// The swap in the middle of the effect: out hidden, in visible.
    void hideOutShowIn();
    /// Resets both scenes and schedules setNewScene for the next tick.
    virtual void finish();
    virtual void setNewScene(float dt);

    /// True once the hand-over to the in-scene was requested.
    bool didHandOver() const { return handedOver_; }
    /// The director runs another scene in place of the in-scene (a scene
    /// change asked for in the hand-over's own frame): the in-scene then
    /// leaves the stage with the transition instead of staying entered.
    void abandonHandOver() { handedOver_ = false; }
    Scene* getInScene() const { return _inScene; }
    Scene* getOutScene() const { return _outScene; }
    float getDuration() const { return _duration; }

  protected:
    /// In visible, out hidden, both at (0, 0), scale 1, rotation 0.
    void resetScenesAfterTransition();
    /// Stops the transition's own timers, asks the director to replace the
    /// transition by the in-scene and shows the out-scene again.
    void handOver();

    Scene* _inScene = nullptr;
    Scene* _outScene = nullptr;
    float _duration = 0;

  private:
    bool handedOver_ = false;
};

}  // namespace engine
