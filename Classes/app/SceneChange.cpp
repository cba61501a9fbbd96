#include "app/SceneChange.h"

SceneChange* SceneChange::create(float duration, engine::Scene* scene, const engine::Color3& color) {
    return engine::createObject<SceneChange>([&](SceneChange* t) { return t->init(duration, scene, color); });
}

SceneChange* SceneChange::create(float duration, engine::Scene* scene) {
    return create(duration, scene, engine::Color3::BLACK);
}

void SceneChange::setNewScene(float dt) {
    engine::FadeTransition::setNewScene(dt);
    // Moved out first: the callback runs once even if it starts another change.
    std::function<void()> done = std::move(finishCallback);
    finishCallback = nullptr;
    if (done) done();
}
