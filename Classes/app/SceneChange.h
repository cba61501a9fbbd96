#pragma once
// The fade through a colour that the scene-flow controller changes step
// scenes with: the colour fades in over the outgoing scene in the first half,
// the scenes swap, and it fades out over the incoming scene in the second
// half. finishCallback runs once, on the frame after the fade has ended, when
// the incoming scene has been handed over.
//
// The callable is dropped with the transition: an owner that must hear of a
// change that never completes (the transition replaced or the director
// ended first) captures an object whose destructor tells it.

#include <functional>

#include "engine/base/Color.h"
#include "engine/scene/FadeTransition.h"

class SceneChange : public engine::FadeTransition {
  public:
    static SceneChange* create(float duration, engine::Scene* scene, const engine::Color3& color);
    /// Through black.
    static SceneChange* create(float duration, engine::Scene* scene);

    /// The engine's hand-over, then finishCallback (once).
    void setNewScene(float dt) override;

    std::function<void()> finishCallback;
};
