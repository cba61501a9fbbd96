/*
 * Rotates by delta_ from the rotation read at the start, so changes made by others meanwhile are
 * overwritten.
 */
#include "engine/actions/RotateBy.h"

#include "engine/scene/Node.h"

namespace engine {

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
}

void RotateBy::update(double t) {
    if (target_) target_->setRotation(start_ + delta_ * static_cast<float>(t));
}

}  // namespace engine
