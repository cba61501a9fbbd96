/*
 * Launch runs a fixed sequence: view, layout size, search paths, clean-up of leftovers, then the
 * first scene, and each stage uses what the ones before it set up. The background and foreground
 * handlers mirror each other: one stops the frame loop and the sounds, the other starts them
 * again. The application factory at the end hands the engine the way to create this object.
 */
#include "app/AppDelegate.h"

#include "app/AudioUtil.h"
#include "app/GameEntry.h"
#include "app/LoadingLayer.h"
#include "app/VNVisibleRect.h"
#include "app/WBVisibleFit.h"
#include "dish/DecorationLayer.h"
#include "dish/EatLayer.h"
#include "dish/FavoriteLayer.h"
#include "dish/FavoriteManager.h"
#include "dish/FileUtility.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Settings.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/View.h"
#include "recipes/PancakeStep3.h"
#include "services/AdsLoadingLayer.h"
#include "services/LoopSound.h"
#include "services/QLMInternalLibManager.h"
#include "services/android/AdsManager.h"

const std::vector<std::string>& AppDelegate::searchPaths() {
    static const std::vector<std::string> paths{"juice",        "home",        "juice/image",
                                                "juice/studio", "juice/sound", "velaUI"};
    return paths;
}

bool AppDelegate::onLaunch() {
    engine::Director& director = engine::Director::instance();
    engine::View* view = director.getView();
    if (!view) {
        view = engine::View::create(kViewName);
        director.setView(view);
    }
    AdsManager::getInstance()->preloadAllAds();

    // The design size is registered before the visible rectangle and the real size are worked out,
    // and the frame size comes from the view, so the view has to exist by now. The view then gets
    // the adjusted size, not the plain 960 x 640.
    const engine::Size design(kDesignWidth, kDesignHeight);
    visibleFit::WBVisibleFit::setDesignSize(design);
    namespaceVN::VNVisibleRect::setupVisibleRect(view->getFrameSize(), design);
    const engine::Size real = visibleFit::WBVisibleFit::getRealDesignSize();
    view->setDesignResolution(real.width, real.height, engine::View::Policy::ShowAll);

    director.setShowStats(false);
    director.setAnimationInterval(1.0f / 60);
    director.setTouchSettleTime(kTouchSettleSeconds);
    // Set before any screen is created, because screens load their assets by short names that
    // resolve through these folders.
    engine::FileUtils::getInstance().setSearchPaths(searchPaths());
    clearStaleTemporaries();

    engine::Scene* scene = engine::Scene::create();
    if (!scene) return false;
    // A failed start-up screen falls back to the home scene. If that fails too, the empty scene
    // still runs and launch reports success; only a failed Scene::create returns false.
    if (LoadingLayer* splash = LoadingLayer::create()) {
        scene->addChild(splash, 0);
    } else if (engine::Scene* home = LoadingLayer::createHomeScene()) {
        engine::log("AppDelegate: no start-up screen, starting at home");
        scene = home;
    }
    director.runScene(scene);
    return true;
}

void AppDelegate::clearStaleTemporaries() {
    engine::FileUtils& files = engine::FileUtils::getInstance();
    files.removeStaleTemporaries(files.writablePath(), [](const std::string& name) {
        return name == engine::Settings::kFileName || name == DecorationLayer::kPictureName;
    });
    const std::string root = FileUtility::getStoragePath();
    QLMInternalLibManager::clearStaleTemporaries(root, EatLayer::kAlbum);
    FavoriteManager::getInstace()->clearStaleTemporaries(root, FavoriteLayer::kAlbum);
}

void AppDelegate::onEnterBackground() {
    engine::Director::instance().stopAnimation();
    // The frying loop is touched only while its step is playing; the music is paused
    // unconditionally.
    if (PancakeStep3::isplaying) LoopSound::getInstance()->pauseLoopSound(kFrySound);
    AudioUtil::getInstance()->pauseBackgroundMusic();
}

void AppDelegate::onEnterForeground() {
    engine::Director::instance().startAnimation();
    AdsLoadingLayer::showAds(false);
    if (PancakeStep3::isplaying) LoopSound::getInstance()->playLoopSound(kFrySound, true);
    // Resuming goes through AudioUtil, which checks its switches, so music the player turned off
    // stays silent after a return to the game.
    AudioUtil::getInstance()->resumeBackgroundMusic();
}

engine::platform::ApplicationFactory game::applicationFactory() {
    return [] { new AppDelegate; };
}
