#include "AdsLoadingLayer.h"

#include "app/KeyBackEvent.h"
#include "engine/actions/CallBack.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "engine/ui/Armature.h"
#include "engine/ui/ArmatureData.h"
#include "services/android/AdsManager.h"

void AdsLoadingLayer::showAds(bool crossPromotion) {
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    if (AdsManager::getInstance()->isFullScreenShowing() || !scene) {
        // A screen over the ad runs the pending task itself once the ad
        // closes; without one the task would wait for the next screen.
        if (s_currentInstance && s_currentInstance->isRunning()) return;
        runPendingCallbackNextFrame();
        return;
    }
    scene->runAction(engine::CallBack::create([crossPromotion] { showAdsTask(crossPromotion); }));
}

void AdsLoadingLayer::runPendingCallbackNextFrame() {
    std::function<void()> done = std::move(loadingDoneCallback);
    loadingDoneCallback = nullptr;
    if (done) engine::Scheduler::instance().performInMainThread(std::move(done));
}

void AdsLoadingLayer::showAdsTask(bool crossPromotion) {
    // A layer left on a covered scene would wait off stage and never show: this scene gets a new one.
    if (s_currentInstance && !s_currentInstance->isRunning()) {
        AdLoadingLayerBase* stale = s_currentInstance;
        s_currentInstance = nullptr;
        stale->removeFromParent();
    }
    if (!s_currentInstance) {
        engine::Scene* scene = engine::Director::instance().getRunningScene();
        AdsLoadingLayer* layer = scene ? AdsLoadingLayer::create() : nullptr;
        if (!layer) {
            runPendingCallbackNextFrame();
            return;
        }
        scene->addChild(layer);
    }
    s_currentInstance->loadAd(crossPromotion);
}

bool AdsLoadingLayer::init() {
    AdLoadingLayerBase::init();
    _loadingMinTime = 3.0f;
    setLocalZOrder(700);

    // Missing pictures leave the screen plain; it still covers and times the ad.
    if (engine::Sprite* picture = engine::Sprite::create(kPicture)) {
        picture->setPosition(getContentSize().width * 0.5f, getContentSize().height * 0.5f);
        addChild(picture, 0);
    }
    engine::ui::ArmatureData::addFile(kArmatureFile);
    if (engine::ui::Armature* armature = engine::ui::Armature::create("loading3")) {
        addChild(armature, 100);
        const engine::Size visible = engine::Director::instance().getVisibleSize();
        armature->setPosition(visible.width * 0.5f + 120, visible.height * 0.5f - 200);
        armature->getAnimation().play("Animation1", -1, 1);
    }
    return true;
}

void AdsLoadingLayer::onEnter() {
    AdLoadingLayerBase::onEnter();
    KeyBackEvent::getInstance()->addBackEvent([] { return true; }, this);
}

void AdsLoadingLayer::onExit() {
    // Drops every listener of this layer, the touch listener too (registered again on entering).
    KeyBackEvent::getInstance()->removeEvent(this);
    _touchListener = nullptr;
    AdLoadingLayerBase::onExit();
}
