/*
 * Wraps another action and drives it with eased progress, keeping a reference to it.
 */
#include "engine/actions/ActionEase.h"

#include "engine/base/Log.h"

namespace engine {

// The duration is read through inner at once, so it must be non-null; checkInner() tests that.
ActionEase::ActionEase(FiniteTimeAction* inner) : ActionInterval(inner->getDuration()), inner_(inner) {
    inner_->retain();
}

ActionEase::~ActionEase() {
    inner_->release();
}

bool ActionEase::checkInner(const FiniteTimeAction* inner) {
    if (!inner) warn("Ease: a null action was given");
    return inner != nullptr;
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void ActionEase::update(double t) {
    inner_->update(ease(t));
}

void ActionEase::stop() {
    // Tested before the base stop clears target_, so a repeated stop skips inner_.
    if (target_) inner_->stop();
    ActionInterval::stop();
}

}  // namespace engine
