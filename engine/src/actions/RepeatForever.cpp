#include "engine/actions/RepeatForever.h"

#include <algorithm>

#include "ActionList.h"
#include "engine/scene/Scheduler.h"

namespace engine {

RepeatForever* RepeatForever::create(FiniteTimeAction* action) {
    if (!action) {
        warn("RepeatForever: a null action was given");
        return nullptr;
    }
    return makeAction<RepeatForever>(action);
}

RepeatForever::RepeatForever(FiniteTimeAction* action) : inner_(action) {
    inner_->retain();
}

RepeatForever::~RepeatForever() {
    inner_->release();
}

RepeatForever* RepeatForever::clone() const {
    return create(inner_->clone());
}

RepeatForever* RepeatForever::reverse() const {
    FiniteTimeAction* r = inner_->reverse();
    return r ? create(r) : nullptr;
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    cycleElapsed_ = 0;
    inner_->startWithTarget(target);
}

void RepeatForever::step(double dt) {
    const double d = inner_->getDuration();
    if (d < Scheduler::kTimeTolerance) {
        // An instant (or zero-length) inner action runs once per tick.
        detail::finishCycle(inner_, target_, true);
        return;
    }
    // Cycles are cut at exact multiples of the duration; the leftover time
    // carries into the next cycle.
    cycleElapsed_ += dt;
    while (cycleElapsed_ >= d - Scheduler::kTimeTolerance) {
        cycleElapsed_ -= d;
        detail::finishCycle(inner_, target_, true);
    }
    inner_->update(std::max(0.0, cycleElapsed_) / d);
}

void RepeatForever::stop() {
    if (target_) inner_->stop();
    Action::stop();
}

}  // namespace engine
