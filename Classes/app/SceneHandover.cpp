/*
 * Packs a scene change into a callable and parks it in the loading screen's callback until that
 * screen runs it.
 */
#include "app/SceneHandover.h"

#include <memory>

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "services/AdLoadingLayerBase.h"
#include "services/AdsLoadingLayer.h"

std::function<void()> SceneHandover::replaceSceneTask(engine::Scene* scene,
                                                      std::function<void()> afterChange) {
    scene->retain();
    // std::function needs a copyable closure, so its copies share this one reference; the deleter
    // gives it back when the last copy goes.
    std::shared_ptr<engine::Scene> held(scene, [](engine::Scene* s) { s->release(); });
    return [held, afterChange = std::move(afterChange)] {
        // Copies first: clearing the callback may destroy this closure.
        std::shared_ptr<engine::Scene> next = held;
        std::function<void()> then = afterChange;
        AdLoadingLayerBase::loadingDoneCallback = nullptr;
        engine::Director::instance().replaceScene(next.get());
        // Let go before the follow-up runs, leaving the scene to the director.
        next.reset();
        if (then) then();
    };
}

void SceneHandover::showBehindAdsLoading(std::function<void()> task) {
    AdLoadingLayerBase::loadingDoneCallback = std::move(task);
    AdsLoadingLayer::showAds(true);
}
