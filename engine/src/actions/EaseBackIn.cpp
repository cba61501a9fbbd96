/*
 * Eases in by dipping below 0 before rising to 1.
 */
#include "engine/actions/EaseBackIn.h"

#include "engine/actions/EaseBackOut.h"

namespace engine {

namespace {
constexpr double kOvershoot = 1.70158;
}

double EaseBackIn::ease(double t) const {
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    // At t = 0.5 this is 0.25 * (1.35079 - 1.70158), about -0.088.
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

ActionEase* EaseBackIn::reverse() const {
    return reversedAs<EaseBackOut>();
}

}  // namespace engine
