#pragma once
// The egg result step: the finished egg on a plate, applause and a shower of
// particles; 4 s later the egg decoration screen replaces it.

#include "app/StepLayer.h"

namespace engine {
class Scene;
}

class EggStep4 : public StepLayer {
  public:
    ENGINE_CREATE_FUNC(EggStep4)
    EggStep4() = default;
    /// A new scene holding a new result step; null when it cannot be built.
    static engine::Scene* createScene();

    using StepLayer::init;
    bool init() override;
    /// The applause and particles, then the decoration screen after 4 s.
    void jumpToNext();
    /// Once the decoration screen could not be built, next tries again.
    void onNextClicked(engine::Ref* sender, engine::ui::TouchPhase type) override;

    static constexpr float kShowSeconds = 4;

  private:
    void goToEggDecoration();
};
