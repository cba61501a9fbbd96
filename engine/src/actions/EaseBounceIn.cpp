/*
 * Mirrors the EaseBounceOut curve in both time and value, so the small bounces come first.
 */
#include "engine/actions/EaseBounceIn.h"

#include "engine/actions/EaseBounceOut.h"

namespace engine {

double EaseBounceIn::ease(double t) const {
    return 1 - EaseBounceOut::bounce(1 - t);
}

ActionEase* EaseBounceIn::reverse() const {
    return reversedAs<EaseBounceOut>();
}

}  // namespace engine
