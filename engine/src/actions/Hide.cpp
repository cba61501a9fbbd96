/*
 * Makes the target invisible at once; its reverse is a new Show.
 */
#include "engine/actions/Hide.h"

#include "engine/actions/Show.h"
#include "engine/scene/Node.h"

namespace engine {

ActionInstant* Hide::reverse() const {
    return Show::create();
}

void Hide::update(double) {
    if (target_) target_->setVisible(false);
}

}  // namespace engine
