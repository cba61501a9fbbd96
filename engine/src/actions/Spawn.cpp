/*
 * Runs its children side by side and lasts as long as the longest one. Time is shared, so shorter
 * children end early, and finished_ makes sure each gets its last update and its stop() only once
 * per run.
 */
#include "engine/actions/Spawn.h"

#include <algorithm>

#include "ActionList.h"
#include "engine/scene/Scheduler.h"

namespace engine {

namespace {
double longest(const std::vector<FiniteTimeAction*>& actions) {
    double d = 0;
    for (const FiniteTimeAction* a : actions) d = std::max(d, a->getDuration());
    return d;
}
}  // namespace

Spawn* Spawn::createFromList(const std::vector<FiniteTimeAction*>& actions) {
    return detail::validActionList("Spawn", actions) ? makeAction<Spawn>(actions) : nullptr;
}

Spawn::Spawn(const std::vector<FiniteTimeAction*>& actions) : ActionInterval(longest(actions)) {
    for (FiniteTimeAction* a : actions) children_.pushBack(a);
}

Spawn* Spawn::clone() const {
    return createFromList(detail::cloneAll(children_));
}

Spawn* Spawn::reverse() const {
    std::vector<FiniteTimeAction*> reversed = detail::reverseAll(children_);
    return reversed.empty() ? nullptr : createFromList(reversed);
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    finished_.assign(children_.size(), false);
    for (FiniteTimeAction* a : children_) a->startWithTarget(target);
}

void Spawn::update(double t) {
    const double now = t * duration_;
    for (size_t i = 0; i < children_.size(); ++i) {
        if (finished_[i]) continue;
        FiniteTimeAction* child = children_.at(i);
        const double d = child->getDuration();
        // With durations 1 and 4, t = 0.5 gives now = 2: the first child finishes and the second
        // gets 2 / 4 = 0.5. A zero-length child skips the division and finishes on the first
        // update.
        if (d > 0 && now < d - Scheduler::kTimeTolerance) {
            child->update(now / d);
            continue;
        }
        finished_[i] = true;
        child->update(1);
        child->stop();
    }
}

void Spawn::stop() {
    // finished_ is empty before a start and after a stop, so the size check in this loop leaves
    // the children alone then.
    for (size_t i = 0; i < children_.size(); ++i)
        if (i < finished_.size() && !finished_[i]) children_.at(i)->stop();
    finished_.clear();
    ActionInterval::stop();
}

}  // namespace engine
