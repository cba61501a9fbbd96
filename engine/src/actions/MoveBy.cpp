#include "engine/actions/MoveBy.h"

#include "engine/scene/Node.h"

namespace engine {

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    origin_ = start_ = previous_ = target->getPosition();
    landing_ = origin_ + delta_;
}

void MoveBy::update(double t) {
    if (!target_) return;
    // Whatever moved the target since our last update (a drag, another move)
    // shifts our path instead of being undone.
    start_ += target_->getPosition() - previous_;
    Vec2 p =
        (t == 1.0 && start_ == origin_) ? landing_ : start_ + delta_ * static_cast<float>(t) + offsetAt(t);
    target_->setPosition(p);
    previous_ = p;
}

}  // namespace engine
