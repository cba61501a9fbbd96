/*
 * Fallback behaviour for actions; target_ is held from start until stop.
 */
#include "engine/actions/Action.h"

#include <typeinfo>

#include "engine/base/Log.h"

namespace engine {

Action* Action::reverse() const {
    return noReverse();
}

void Action::startWithTarget(Node* target) {
    target_ = target;
}

void Action::update(double) {}

void Action::stop() {
    target_ = nullptr;
}

// nullptr_t converts to any pointer type, so reverse() overrides can return this directly.
std::nullptr_t Action::noReverse() const {
    warn("reverse: action %s has no reverse", typeid(*this).name());
    return nullptr;
}

}  // namespace engine
