/*
 * Eases in along a power of two; t = 0 is pinned because the formula gives 1/1024 there.
 */
#include "engine/actions/EaseExpoIn.h"

#include <cmath>

#include "engine/actions/EaseExpoOut.h"

namespace engine {

double EaseExpoIn::ease(double t) const {
    return t <= 0 ? 0 : t >= 1 ? 1 : std::pow(2.0, 10 * (t - 1));
}

ActionEase* EaseExpoIn::reverse() const {
    return reversedAs<EaseExpoOut>();
}

}  // namespace engine
