#pragma once
// A transition through a colour: a window-sized colour layer fades in over
// the out-scene in the first half, the scenes swap, and the layer fades out
// over the in-scene in the second half.

#include "engine/base/Color.h"
#include "engine/scene/Transition.h"

namespace engine {

class ColorLayer;

class FadeTransition : public Transition {
  public:
    /// The tag of the fade layer, a child of the transition at z 2.
    static constexpr int kFadeLayerTag = 0xFADE;

    static FadeTransition* create(float duration, Scene* inScene, const Color3& color);
    /// Through black.
    static FadeTransition* create(float duration, Scene* inScene);
    FadeTransition() = default;

    using Transition::init;
    virtual bool init(float duration, Scene* inScene, const Color3& color);

    /// Transition enter, then the fade layer, the in-scene hidden, and the
    /// fade-in, swap, fade-out, finish sequence on the layer.
    void onEnter() override;
    /// Transition exit, then the fade layer goes.
    void onExit() override;

  protected:
    /// A window-sized layer of the colour at opacity 0 (the fade-in brings it to 255).
    ColorLayer* createFadeLayer() const;

    Color3 _color = Color3::BLACK;
};

}  // namespace engine
