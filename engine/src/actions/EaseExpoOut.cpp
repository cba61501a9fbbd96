/*
 * Eases out along a power of two; t = 1 is pinned because the formula gives 1023/1024 there.
 */
#include "engine/actions/EaseExpoOut.h"

#include <cmath>

#include "engine/actions/EaseExpoIn.h"

namespace engine {

double EaseExpoOut::ease(double t) const {
    return t >= 1 ? 1 : t <= 0 ? 0 : 1 - std::pow(2.0, -10 * t);
}

ActionEase* EaseExpoOut::reverse() const {
    return reversedAs<EaseExpoIn>();
}

}  // namespace engine
