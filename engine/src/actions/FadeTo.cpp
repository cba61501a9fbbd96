/*
 * Fades opacity in a straight line from its value at the start to end_.
 */
#include "engine/actions/FadeTo.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getOpacity();
}

void FadeTo::update(double t) {
    if (!target_) return;
    double o = start_ + (static_cast<double>(end_) - start_) * t;
    // An ease can push t outside 0 to 1, and without the clamp the byte would wrap.
    target_->setOpacity(static_cast<uint8_t>(std::clamp(std::lround(o), 0L, 255L)));
}

}  // namespace engine
