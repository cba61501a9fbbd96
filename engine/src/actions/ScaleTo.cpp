/*
 * Scales both axes in a straight line from the values read at the start.
 */
#include "engine/actions/ScaleTo.h"

#include "engine/scene/Node.h"

namespace engine {

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleTo::update(double t) {
    if (!target_) return;
    // Sets the end values directly, so float rounding cannot leave the scale slightly off.
    if (t == 1.0) {
        target_->setScale(endX_, endY_);
        return;
    }
    auto f = static_cast<float>(t);
    target_->setScale(startX_ + (endX_ - startX_) * f, startY_ + (endY_ - startY_) * f);
}

}  // namespace engine
