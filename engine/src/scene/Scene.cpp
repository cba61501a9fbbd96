/*
 * A scene starts window-sized, and its rotation and scale pivot on the centre.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Director.h"

namespace engine {

Scene::Scene() {
    anchor_ = Vec2(0.5f, 0.5f);
    ignoreAnchor_ = true;
}

bool Scene::init() {
    setContentSize(Director::instance().getWindowSize());
    return true;
}

}  // namespace engine
