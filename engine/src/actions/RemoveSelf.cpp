/*
 * Takes the target out of its parent, passing cleanup_ along.
 */
#include "engine/actions/RemoveSelf.h"

#include "engine/scene/Node.h"

namespace engine {

void RemoveSelf::update(double) {
    if (target_) target_->removeFromParent(cleanup_);
}

}  // namespace engine
