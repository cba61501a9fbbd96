#pragma once
// Exponential ease in: f(t) = 2^(10(t − 1)), f(0) = 0 and f(1) = 1 exactly.
// Its reverse is EaseExpoOut.

#include "engine/actions/ActionEase.h"

namespace engine {

class EaseExpoIn : public ActionEase {
    ENGINE_EASE_KIND(EaseExpoIn)
};

}  // namespace engine
