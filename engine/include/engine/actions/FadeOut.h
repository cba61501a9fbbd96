#pragma once
// Fades to transparent (0) from the current opacity.

#include "engine/actions/FadeTo.h"

namespace engine {

class FadeOut : public FadeTo {
  public:
    static FadeOut* create(float duration) { return makeAction<FadeOut>(duration); }
    explicit FadeOut(double duration) : FadeTo(duration, 0) {}
    FadeOut* clone() const override { return makeAction<FadeOut>(duration_); }
};

}  // namespace engine
