/*
 * Starts a layer at window size, with rotation and scale about its centre.
 */
#include "engine/scene/Layer.h"

#include "engine/scene/Director.h"

namespace engine {

Layer::Layer() {
    anchor_ = Vec2(0.5f, 0.5f);
    ignoreAnchor_ = true;
}

bool Layer::init() {
    setContentSize(Director::instance().getWindowSize());
    return true;
}

}  // namespace engine
