#pragma once
// Bounce ease in: the mirrored bounce, 1 − bounceOut(1 − t). Its reverse is
// EaseBounceOut.

#include "engine/actions/ActionEase.h"

namespace engine {

class EaseBounceIn : public ActionEase {
    ENGINE_EASE_KIND(EaseBounceIn)
};

}  // namespace engine
