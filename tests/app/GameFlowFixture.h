#pragma once
// Fixture of the start-up, home, step and scene-flow tests: the shell fixture
// over the generated placeholder assets with the game's search paths, and the
// shared game state (scene-flow controller, loading-screen task, ad service,
// frying flag, Android log) fresh for every test.

#include "AppFixture.h"
#include "JniTestReset.h"
#include "app/AppDelegate.h"
#include "app/GameControl.h"
#include "engine/jni/AndroidLogRecords.h"
#include "recipes/PancakeStep3.h"
#include "services/AdLoadingLayerBase.h"
#include "services/AdsLoadingLayer.h"
#include "services/android/AdsManager.h"

class GameFlowTest : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        engine::FileUtils::getInstance().setAssetRoot(KG_ASSET_ROOT);
        engine::FileUtils::getInstance().setSearchPaths(AppDelegate::searchPaths());
        resetGameState();
    }
    void TearDown() override {
        resetGameState();
        AppTest::TearDown();
    }
    static void resetGameState() {
        GameControl::getInstance()->resetForTests();
        AdLoadingLayerBase::loadingDoneCallback = nullptr;
        resetAdsManagerForTests();
        PancakeStep3::isplaying = false;
        engine::platform::clearAndroidLog();
    }
    /// The ads loading screens on the running scene.
    static size_t loadingScreens() { return engine::Harness::findAllOfType<AdsLoadingLayer>().size(); }
    /// Without a Java side the loading screen waits out its maximum time.
    void waitOutLoadingScreen() {
        ASSERT_TRUE(h.stepUntil([] { return loadingScreens() > 0; }, 5));
        ASSERT_TRUE(h.stepUntil([] { return loadingScreens() == 0; }, 6 * 60));
        h.step(2);
    }
};
