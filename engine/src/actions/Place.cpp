/*
 * Sets the target's position at once, whatever the progress value.
 */
#include "engine/actions/Place.h"

#include "engine/scene/Node.h"

namespace engine {

void Place::update(double) {
    if (target_) target_->setPosition(position_);
}

}  // namespace engine
