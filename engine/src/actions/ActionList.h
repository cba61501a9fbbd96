#pragma once
// Helpers the composite actions share (internal to the actions library).

#include <vector>

#include "engine/actions/FiniteTimeAction.h"
#include "engine/base/Log.h"
#include "engine/base/RefVector.h"

namespace engine::detail {

/// False with a log line when the list is empty or holds a null.
inline bool validActionList(const char* kind, const std::vector<FiniteTimeAction*>& actions) {
    if (actions.empty()) {
        warn("%s: no actions given", kind);
        return false;
    }
    for (const FiniteTimeAction* a : actions)
        if (!a) {
            warn("%s: a null action was given", kind);
            return false;
        }
    return true;
}

inline std::vector<FiniteTimeAction*> cloneAll(const Vector<FiniteTimeAction*>& actions) {
    std::vector<FiniteTimeAction*> copies;
    for (FiniteTimeAction* a : actions) copies.push_back(a->clone());
    return copies;
}

/// Every action reversed, in the same order; empty when one has no reverse.
inline std::vector<FiniteTimeAction*> reverseAll(const Vector<FiniteTimeAction*>& actions) {
    std::vector<FiniteTimeAction*> reversed;
    for (FiniteTimeAction* a : actions) {
        FiniteTimeAction* r = a->reverse();
        if (!r) return {};
        reversed.push_back(r);
    }
    return reversed;
}

/// Ends one cycle of a repeated action: its final update, stop, and the
/// restart of the next cycle when there is one.
inline void finishCycle(FiniteTimeAction* inner, Node* target, bool restart) {
    inner->update(1);
    inner->stop();
    if (restart) inner->startWithTarget(target);
}

}  // namespace engine::detail
