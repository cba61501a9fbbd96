/*
 * Calls whichever stored functions are set, the plain one first.
 */
#include "engine/actions/CallBack.h"

namespace engine {

void CallBack::update(double) {
    if (fn_) fn_();
    if (nodeFn_) nodeFn_(target_);
}

}  // namespace engine
