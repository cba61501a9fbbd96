/*
 * Builds a bounce from four joined parabolas that meet at 1.
 */
#include "engine/actions/EaseBounceOut.h"

#include "engine/actions/EaseBounceIn.h"

namespace engine {

double EaseBounceOut::ease(double t) const {
    return bounce(t);
}

double EaseBounceOut::bounce(double t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    // 7.5625 is 2.75 squared, so this arc reaches 1 at t = 1 / 2.75.
    if (t < 1 / 2.75) return 7.5625 * t * t;
    if (t < 2 / 2.75) {
        // Centred on the arc's low point of 0.75; its ends lie 0.5 / 2.75 away, where 0.25 is
        // added.
        t -= 1.5 / 2.75;
        return 7.5625 * t * t + 0.75;
    }
    if (t < 2.5 / 2.75) {
        t -= 2.25 / 2.75;
        return 7.5625 * t * t + 0.9375;
    }
    t -= 2.625 / 2.75;
    return 7.5625 * t * t + 0.984375;
}

ActionEase* EaseBounceOut::reverse() const {
    return reversedAs<EaseBounceIn>();
}

}  // namespace engine
