#pragma once
// Back ease in: pulls back before moving, t²((s + 1)t − s), s = 1.70158. Its
// reverse is EaseBackOut.

#include "engine/actions/ActionEase.h"

namespace engine {

class EaseBackIn : public ActionEase {
    ENGINE_EASE_KIND(EaseBackIn)
};

}  // namespace engine
