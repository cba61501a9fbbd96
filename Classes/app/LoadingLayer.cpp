/*
 * Shows the start-up picture, waits, then hands over to a home screen and starts the music and the
 * promotion. The wait begins in onEnterTransitionDidFinish, so a transition into this screen does
 * not shorten it. createHomeScene reads the static handOverTo only when the wait is over, so the
 * choice can be changed until then.
 */
#include "app/LoadingLayer.h"

#include "app/AudioUtil.h"
#include "app/HomeScene.h"
#include "app/HomeUI.h"
#include "app/VNVisibleRect.h"
#include "engine/actions/CallBack.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "services/QLMInternalLibManager.h"
#include "widgets/VelaHelper.h"

LoadingLayer::Home LoadingLayer::handOverTo = LoadingLayer::Home::Main;

engine::Scene* LoadingLayer::createHomeScene() {
    return handOverTo == Home::Menu ? HomeUI::createScene() : HomeScene::createScene();
}

bool LoadingLayer::init() {
    if (!BaseLayer::init("")) return false;
    if (engine::Sprite* picture = VelaHelper::spriteCreateWithNoCache(kPicture)) {
        picture->setPosition(namespaceVN::VNVisibleRect::getCenterOfScene());
        addChild(picture, 0);
    } else {
        // The picture is optional: without it the hand-over still takes place.
        engine::log("LoadingLayer: no start-up picture %s", kPicture);
    }
    return true;
}

void LoadingLayer::onEnterTransitionDidFinish() {
    BaseLayer::onEnterTransitionDidFinish();
    runAction(engine::Sequence::create(engine::Delay::create(kHandOverDelay),
                                       engine::CallBack::create([this] { goHomeAfterSplash(); })));
}

void LoadingLayer::goHomeAfterSplash() {
    if (engine::Scene* home = createHomeScene()) {
        engine::Director::instance().replaceScene(home);
    } else {
        engine::log("LoadingLayer: the home screen could not be built");
    }
    // Runs even when no home screen could be built. After a replacement this layer is still there,
    // since the director swaps scenes at the frame boundary.
    AudioUtil::getInstance()->playBackGroundMusic(kMusic);
    QLMInternalLibManager::getInstance()->doPromoflash();
}
