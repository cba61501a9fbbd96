#pragma once
// Back ease out: overshoots then settles, s = 1.70158. Its reverse is
// EaseBackIn.

#include "engine/actions/ActionEase.h"

namespace engine {

class EaseBackOut : public ActionEase {
    ENGINE_EASE_KIND(EaseBackOut)
};

}  // namespace engine
