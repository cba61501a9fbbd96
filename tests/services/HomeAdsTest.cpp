// The ad calls the shell makes, seen from a Java side without a JVM: every
// ad preloaded at launch, the banner removed each time the home screen is
// built and shown when play is pressed; quitting ends the analytics session
// before the director and the process.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FakeAdsJava.h"
#include "JniTestReset.h"
#include "NativeEntry.h"
#include "app/AppDelegate.h"
#include "app/GameEntry.h"
#include "app/HomeScene.h"
#include "engine/base/Platform.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Application.h"
#include "engine/scene/Director.h"
#include "engine/scene/View.h"
#include "engine/testing/Harness.h"
#include "services/AdLoadingLayerBase.h"
#include "services/android/AdsManager.h"

namespace {

using Calls = std::vector<std::string>;

// The harness is declared before the Java side, so the Java side is destroyed first and
// unregisters the bridges while the harness still exists.
class HomeAds : public ::testing::Test {
  protected:
    void SetUp() override {
        resetAdsManagerForTests();
        engine::FileUtils::getInstance().setAssetRoot(KG_ASSET_ROOT);
        engine::FileUtils::getInstance().setSearchPaths(AppDelegate::searchPaths());
        java.registerAll();
        // Reading clears the list, so whatever registration recorded is not counted by a test.
        java.calls();
    }
    void TearDown() override {
        // The callback is static and would otherwise carry over into the next test.
        AdLoadingLayerBase::loadingDoneCallback = nullptr;
        h.start();
        engine::FileUtils::getInstance().resetForTests();
    }
    // Compares the whole text, argument included: "Banner.setAutoShow(true)" would not count as
    // "Banner.setAutoShow(false)".
    static int count(const Calls& calls, const std::string& call) {
        int n = 0;
        for (const std::string& c : calls) n += c == call;
        return n;
    }

    engine::Harness h;
    FakeAdsJava java;
};

TEST_F(HomeAds, PreloadingAllAdsPreloadsEachWithoutShowingTheBanner) {
    AdsManager::getInstance()->preloadAllAds();  // what the launch calls first
    const Calls calls = java.calls();
    // NativeBanner is registered as well, but this test expects nothing of it.
    for (const char* kind : {"Banner", "Rect", "Interstitial", "Crosspromo", "Rewarded"})
        EXPECT_EQ(count(calls, std::string(kind) + ".preload()"), 1) << kind;
    EXPECT_EQ(count(calls, "Banner.setAutoShow(false)"), 1);
    EXPECT_EQ(count(calls, "Banner.show()"), 0);
}

TEST_F(HomeAds, TheLaunchPreloadsEveryAdBetweenMakingTheViewAndFittingIt) {
    engine::HarnessOptions options;
    // With no view made in advance, the launch has to make its own, which the callback below can
    // then observe.
    options.preCreateView = false;
    h.start(options);
    engine::Director& director = engine::Director::instance();
    // Stats, interval and search path get values that differ from those the launch ends with, so a
    // change made too early shows up in the callback.
    director.setShowStats(true);
    director.setAnimationInterval(0.5f);
    engine::FileUtils::getInstance().setSearchPaths({"elsewhere"});
    java.registerAll();
    java.calls();
    // What the launch has done by the time the banner is preloaded.
    Calls atPreload;
    // Runs inside the preload call, before it returns to the launch, so it sees the engine exactly
    // as it is at that point. Each step that has already happened adds a word; a search path count
    // other than 1 means "elsewhere" was replaced.
    java.onCall = [&](const std::string& call) {
        if (call != "Banner.preload()") return;
        engine::View* view = director.getView();
        atPreload.push_back(view ? "view" : "no view");
        if (view && view->hasDesignResolution()) atPreload.push_back("design resolution");
        if (!director.isShowStats()) atPreload.push_back("stats off");
        if (director.getAnimationInterval() != 0.5f) atPreload.push_back("interval");
        if (engine::FileUtils::getInstance().searchPaths().size() != 1) atPreload.push_back("search paths");
        if (director.getRunningScene()) atPreload.push_back("scene");
    };
    engine::platform::resetApplicationForTests();
    engine::platform::setApplicationFactory(game::applicationFactory());
    nativeAppInit(nullptr);
    ASSERT_TRUE(h.launch());
    // The callback writes to locals of this test, so it is removed once the launch is over.
    java.onCall = nullptr;
    // The single entry proves the order: the view exists, and the design size, stats, interval,
    // search paths and scene are still to come.
    EXPECT_EQ(atPreload, Calls{"view"});

    const Calls calls = java.calls();
    for (const char* kind : {"Banner", "Rect", "Interstitial", "Crosspromo", "Rewarded"})
        EXPECT_EQ(count(calls, std::string(kind) + ".preload()"), 1) << kind;
    ASSERT_NE(director.getView(), nullptr);
    EXPECT_EQ(director.getView()->getDesignResolutionSize(), engine::Size(1136, 768));
    EXPECT_FALSE(director.isShowStats());
    EXPECT_EQ(director.getAnimationInterval(), 1.0f / 60);
    EXPECT_EQ(engine::FileUtils::getInstance().searchPaths(),
              (Calls{"juice", "home", "juice/image", "juice/studio", "juice/sound", "velaUI"}));
    h.step();
    EXPECT_NE(director.getRunningScene(), nullptr) << "the start-up scene";
    delete engine::Application::instance();
    engine::platform::resetApplicationForTests();
}

TEST_F(HomeAds, EveryHomeScreenRemovesTheBannerAndPlayShowsIt) {
    for (int build = 1; build <= 2; ++build) {
        ASSERT_NE(HomeScene::createScene(), nullptr);
        // calls() empties the list on each round, so the second build must give 1 again, not 2.
        EXPECT_EQ(count(java.calls(), "Banner.remove()"), 1) << "build " << build;
    }
    engine::Director::instance().runScene(HomeScene::createScene());
    h.step();
    h.advance(0.7);
    // Drops the banner removal made by building this third screen, so the counts below belong to
    // the tap alone.
    java.calls();
    h.tapNode(engine::Harness::find("btn_play"));
    const Calls calls = java.calls();
    EXPECT_EQ(count(calls, "Banner.show()"), 1);
    EXPECT_EQ(count(calls, "Banner.remove()"), 0);
}

TEST_F(HomeAds, QuitEndsTheAnalyticsSessionThenTheDirectorThenExits) {
    java.registerAnalytics();
    engine::Director::instance().runScene(HomeScene::createScene());
    h.step();
    HomeScene* home = h.findAllOfType<HomeScene>().at(0);
    // Each step as it happens, with whether the director's end was already asked for.
    Calls steps;
    // The suffix is decided at the moment of the call, which turns the order of the steps into
    // text that can be compared.
    auto seen = [&steps](const std::string& what) {
        steps.push_back(what + (engine::Director::instance().isEndPending() ? " after end" : ""));
    };
    java.onCall = [&seen](const std::string& call) { seen(call); };
    // The handler receives the exit status and returns, so the test goes on to check what
    // happened.
    engine::platform::setExitHandler([&seen](int status) { seen("exit(" + std::to_string(status) + ")"); });
    home->onYesClickd(nullptr);
    java.onCall = nullptr;
    // No suffix on the first entry means the session ended before the director was asked to end;
    // the suffix on the second means the exit came after.
    EXPECT_EQ(steps, (Calls{"Analytics.endSession()", "exit(0) after end"}));
}

}  // namespace
