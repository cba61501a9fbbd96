#pragma once
// Bounce ease out: the standard four-segment bounce, f(1) = 1 exactly. Its
// reverse is EaseBounceIn.

#include "engine/actions/ActionEase.h"

namespace engine {

class EaseBounceOut : public ActionEase {
    ENGINE_EASE_KIND(EaseBounceOut)
    /// The bounce curve itself (also mirrored by EaseBounceIn).
    static double bounce(double t);
};

}  // namespace engine
