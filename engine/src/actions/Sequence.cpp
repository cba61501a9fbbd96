/*
 * Plays its children one after another on a shared timeline. update() turns progress into time,
 * finishes each child whose end has passed and hands the rest to the current one. current_ only
 * moves forward during a run, so an ease that pulls time back does not reopen a finished child.
 */
#include "engine/actions/Sequence.h"

#include <algorithm>

#include "ActionList.h"
#include "engine/scene/Scheduler.h"

namespace engine {

namespace {
double totalDuration(const std::vector<FiniteTimeAction*>& actions) {
    double sum = 0;
    for (const FiniteTimeAction* a : actions) sum += a->getDuration();
    return sum;
}
}  // namespace

Sequence* Sequence::createFromList(const std::vector<FiniteTimeAction*>& actions) {
    return detail::validActionList("Sequence", actions) ? makeAction<Sequence>(actions) : nullptr;
}

Sequence::Sequence(const std::vector<FiniteTimeAction*>& actions) : ActionInterval(totalDuration(actions)) {
    double end = 0;
    for (FiniteTimeAction* a : actions) {
        children_.pushBack(a);
        end += a->getDuration();
        // Durations 1, 0 and 2 give ends of 1, 1 and 3.
        ends_.push_back(end);
    }
}

Sequence* Sequence::clone() const {
    return createFromList(detail::cloneAll(children_));
}

Sequence* Sequence::reverse() const {
    std::vector<FiniteTimeAction*> reversed = detail::reverseAll(children_);
    if (reversed.empty()) return nullptr;
    std::reverse(reversed.begin(), reversed.end());
    return createFromList(reversed);
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    current_ = 0;
    currentStarted_ = false;
}

void Sequence::update(double t) {
    const double now = t * duration_;
    while (current_ < children_.size()) {
        FiniteTimeAction* child = children_.at(current_);
        // A child starts only when its turn comes, so it reads the state its predecessor left on
        // the target.
        if (!currentStarted_) {
            currentStarted_ = true;
            child->startWithTarget(target_);
        }
        const double begin = current_ ? ends_[current_ - 1] : 0;
        const double end = ends_[current_];
        // With ends 1, 1 and 3 and now = 1.5, the first two children finish in this tick, and the
        // third gets (1.5 - 1) / 2 = 0.25.
        if (now < end - Scheduler::kTimeTolerance) {
            // Not reached yet (an ease may pull the time back before a
            // zero-length child); a child with length follows the time.
            if (end > begin) child->update((now - begin) / (end - begin));
            return;
        }
        // Finished within this tick: the leftover time goes to the next child.
        child->update(1);
        child->stop();
        ++current_;
        currentStarted_ = false;
    }
}

void Sequence::stop() {
    // Finished children were already stopped in update(), so only one that is under way needs it.
    if (current_ < children_.size() && currentStarted_) children_.at(current_)->stop();
    currentStarted_ = false;
    ActionInterval::stop();
}

}  // namespace engine
