#pragma once
// Exponential ease out: f(t) = 1 − 2^(−10t), f(1) = 1 exactly. Its reverse is
// EaseExpoIn.

#include "engine/actions/ActionEase.h"

namespace engine {

class EaseExpoOut : public ActionEase {
    ENGINE_EASE_KIND(EaseExpoOut)
};

}  // namespace engine
