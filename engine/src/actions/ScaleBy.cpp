/*
 * Turns the factors into end scales once ScaleTo has read the start.
 */
#include "engine/actions/ScaleBy.h"

namespace engine {

void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    endX_ = startX_ * factorX_;
    endY_ = startY_ * factorY_;
}

}  // namespace engine
