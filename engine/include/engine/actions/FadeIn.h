#pragma once
// Fades to full opacity (255) from the current opacity.

#include "engine/actions/FadeTo.h"

namespace engine {

class FadeIn : public FadeTo {
  public:
    static FadeIn* create(float duration) { return makeAction<FadeIn>(duration); }
    explicit FadeIn(double duration) : FadeTo(duration, 255) {}
    FadeIn* clone() const override { return makeAction<FadeIn>(duration_); }
};

}  // namespace engine
