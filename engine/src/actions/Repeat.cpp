/*
 * Runs an inner action a fixed number of times by cutting its own duration into equal cycles, with
 * cycle_ counting the finished ones. An inner action of almost no duration cannot be timed that
 * way, so step() and isDone() count cycles for it instead.
 */
#include "engine/actions/Repeat.h"

#include <algorithm>

#include "ActionList.h"
#include "engine/scene/Scheduler.h"

namespace engine {

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    if (!action) {
        warn("Repeat: a null action was given");
        return nullptr;
    }
    return makeAction<Repeat>(action, times);
}

Repeat::Repeat(FiniteTimeAction* action, unsigned times)
    : ActionInterval(action->getDuration() * times), inner_(action), times_(times) {
    inner_->retain();
}

Repeat::~Repeat() {
    inner_->release();
}

Repeat* Repeat::clone() const {
    return create(inner_->clone(), times_);
}

Repeat* Repeat::reverse() const {
    FiniteTimeAction* r = inner_->reverse();
    return r ? create(r, times_) : nullptr;
}

bool Repeat::zeroLengthInner() const {
    return inner_->getDuration() < Scheduler::kTimeTolerance;
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    cycle_ = 0;
    if (times_ > 0) inner_->startWithTarget(target);
}

void Repeat::finishCycle() {
    ++cycle_;
    detail::finishCycle(inner_, target_, cycle_ < times_);
}

void Repeat::step(double dt) {
    if (!zeroLengthInner()) {
        ActionInterval::step(dt);
        return;
    }
    // An instant (or zero-length) inner action runs once per tick.
    if (cycle_ < times_) finishCycle();
}

void Repeat::update(double t) {
    const double inner = inner_->getDuration();
    const double now = t * duration_;
    // With an inner duration of 2 and three repeats, t = 0.75 gives now = 4.5: two cycles finish
    // and the third gets 0.5 / 2 = 0.25. A zero-length inner action uses up all its cycles here,
    // so the division below is not reached.
    while (cycle_ < times_ && (zeroLengthInner() || now >= (cycle_ + 1) * inner - Scheduler::kTimeTolerance))
        finishCycle();
    // A cycle may finish slightly early within the tolerance, which would make the remainder
    // negative.
    if (cycle_ < times_) inner_->update(std::max(0.0, now - cycle_ * inner) / inner);
}

void Repeat::stop() {
    if (cycle_ < times_ && target_) inner_->stop();
    ActionInterval::stop();
}

bool Repeat::isDone() const {
    return zeroLengthInner() ? cycle_ >= times_ : ActionInterval::isDone();
}

}  // namespace engine
