/*
 * Rotates in a straight line from the starting rotation to end_, with no search for a shorter way
 * round.
 */
#include "engine/actions/RotateTo.h"

#include "engine/scene/Node.h"

namespace engine {

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
}

void RotateTo::update(double t) {
    if (target_) target_->setRotation(t == 1.0 ? end_ : start_ + (end_ - start_) * static_cast<float>(t));
}

}  // namespace engine
