/*
 * Eases out by rising past 1 and then settling back.
 */
#include "engine/actions/EaseBackOut.h"

#include "engine/actions/EaseBackIn.h"

namespace engine {

namespace {
constexpr double kOvershoot = 1.70158;
}

double EaseBackOut::ease(double t) const {
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    t -= 1;
    // At t = 0.5 the shifted t is -0.5, which gives about 1.088.
    return t * t * ((kOvershoot + 1) * t + kOvershoot) + 1;
}

ActionEase* EaseBackOut::reverse() const {
    return reversedAs<EaseBackIn>();
}

}  // namespace engine
