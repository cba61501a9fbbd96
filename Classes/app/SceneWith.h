#pragma once
// The createScene() of the screens: a new scene holding a new screen layer.

#include "engine/scene/Scene.h"

/// Null when the scene or the layer cannot be built.
template <class Layer>
engine::Scene* sceneWith() {
    engine::Scene* scene = engine::Scene::create();
    Layer* layer = scene ? Layer::create() : nullptr;
    if (!layer) return nullptr;
    scene->addChild(layer);
    return scene;
}
