/*
 * Makes the target visible at once; its reverse is a new Hide.
 */
#include "engine/actions/Show.h"

#include "engine/actions/Hide.h"
#include "engine/scene/Node.h"

namespace engine {

ActionInstant* Show::reverse() const {
    return Hide::create();
}

void Show::update(double) {
    if (target_) target_->setVisible(true);
}

}  // namespace engine
