/*
 * Turns elapsed seconds into the progress given to update(), finishing on exactly 1.
 */
#include "engine/actions/ActionInterval.h"

#include "engine/scene/Scheduler.h"

namespace engine {

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0;
}

void ActionInterval::step(double dt) {
    elapsed_ += dt;
    // Testing isDone() first also keeps a zero duration from being divided by.
    update(isDone() ? 1.0 : elapsed_ / duration_);
}

bool ActionInterval::isDone() const {
    return elapsed_ >= duration_ - Scheduler::kTimeTolerance;
}

}  // namespace engine
