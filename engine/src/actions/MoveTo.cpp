/*
 * Turns a fixed end point into a MoveBy delta once the origin is known.
 */
#include "engine/actions/MoveTo.h"

namespace engine {

void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    delta_ = end_ - origin_;
    landing_ = end_;
}

}  // namespace engine
