#pragma once
// The first pancake step. For now a bare step screen (the step overlay and
// nothing else) so the home screen has a scene to start; the step itself
// (milk, baking powder and eggs into the bowl) replaces this body.

#include "app/StepLayer.h"

namespace engine {
class Scene;
}

class PancakeStep1 : public StepLayer {
public:
    ENGINE_CREATE_FUNC(PancakeStep1)
    /// A new scene holding a new first step; null when it cannot be built.
    static engine::Scene* createScene();

    using StepLayer::init;
    bool init() override;
};
