/*
 * Runs the game's launch through its native entry point and follows it into the first screens.
 * Launching fits the layout to the frame, gives the engine its settings, clears unfinished
 * temporary files and runs a scene with a LoadingLayer, which hands over to a home scene half a
 * second later. The fit, the hand-over target and the music switch are static or belong to a
 * shared instance, so tests that change them put them back or set them again. Loops that launch
 * delete the application before the next round.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <android/log.h>

#include "FitTable.h"
#include "GameFlowFixture.h"
#include "JniTestReset.h"
#include "NativeEntry.h"
#include "app/AudioUtil.h"
#include "app/Dialog.h"
#include "app/GameEntry.h"
#include "app/HomeScene.h"
#include "app/HomeUI.h"
#include "app/LoadingLayer.h"
#include "app/VNVisibleRect.h"
#include "dish/EatLayer.h"
#include "dish/FavoriteLayer.h"
#include "dish/FavoriteManager.h"
#include "dish/FileUtility.h"
#include "engine/base/CallProbe.h"
#include "engine/scene/Application.h"
#include "engine/scene/View.h"

namespace {

class Startup : public GameFlowTest {
  protected:
    void TearDown() override {
        delete engine::Application::instance();
        engine::platform::resetApplicationForTests();
        GameFlowTest::TearDown();
    }
    /// The native entry point with the game's factory, then the launch.
    bool launchThroughEntryPoint() {
        // The reset drops what an earlier launch in the same test registered. The factory is set
        // before nativeAppInit, after which the application instance is the game's AppDelegate;
        // h.launch() then starts it and its result is passed on.
        engine::platform::resetApplicationForTests();
        engine::platform::setApplicationFactory(game::applicationFactory());
        nativeAppInit(nullptr);
        return h.launch();
    }
};

/// Android log lines under the looping sound's tag: each is one attempt to reach its Java player.
int loopSoundCalls() {
    return static_cast<int>(engine::platform::androidLogTexts("libLoopSouund").size());
}
int promoflashCalls() {
    return engine::platform::androidLogCount("from jni", "doPromoflash");
}

TEST_F(Startup, LaunchFitsTheLayoutAndRunsTheStartUpScreen) {
    struct Case {
        const char* what;
        engine::Size frame;
        bool platformView;
        engine::Size design;
    };
    // The fit starts from 1136 x 768 and shortens one side to reach the frame's ratio. 2048 x 1536
    // is narrower, so the width becomes 768 * 2048 / 1536 = 1024; 2400 x 1080 is wider, so the
    // height becomes 1136 * 1080 / 2400 = 511.2.
    const Case cases[] = {
        {"view made by the platform, 1136 : 768", {1136, 768}, true, {1136, 768}},
        {"narrower screen keeps the height", {2048, 1536}, true, {1024, 768}},
        {"wider screen keeps the width", {2400, 1080}, true, {1136, 511.2f}},
        {"no view yet: one named My Game", {1136, 768}, false, {1136, 768}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::HarnessOptions options;
        options.frameSize = c.frame;
        options.preCreateView = c.platformView;
        h.start(options);
        // Lines left by the case before would break the comparison with exactly one nativeAppInit
        // line below.
        engine::platform::clearAndroidLog();
        visibleFit::WBVisibleFit::getRealDesignSize() = engine::Size(1136, 768);  // the fit before any launch
        engine::View* platformView = engine::Director::instance().getView();
        // Values that the launch must overwrite: finding the statistics off, an interval of 1/60
        // second and the game's six search folders afterwards proves that the launch set them.
        engine::Director::instance().setShowStats(true);
        engine::Director::instance().setAnimationInterval(0.5f);
        engine::FileUtils::getInstance().setSearchPaths({"elsewhere"});

        ASSERT_TRUE(launchThroughEntryPoint());
        EXPECT_EQ(engine::platform::androidLogTexts("main", ANDROID_LOG_DEBUG),
                  std::vector<std::string>{"nativeAppInit"});
        ASSERT_NE(dynamic_cast<AppDelegate*>(engine::Application::instance()), nullptr);

        engine::View* view = engine::Director::instance().getView();
        ASSERT_NE(view, nullptr);
        if (c.platformView)
            EXPECT_EQ(view, platformView);
        else
            EXPECT_EQ(view->getViewName(), "My Game");
        const engine::Size real = visibleFit::WBVisibleFit::getRealDesignSize();
        EXPECT_NEAR(real.width, c.design.width, 0.01);
        EXPECT_NEAR(real.height, c.design.height, 0.01);
        EXPECT_EQ(view->getDesignResolutionSize(), real);
        EXPECT_FALSE(engine::Director::instance().isShowStats());
        EXPECT_EQ(engine::Director::instance().getAnimationInterval(), 1.0f / 60);
        EXPECT_EQ(engine::Director::instance().getTouchSettleTime(), AppDelegate::kTouchSettleSeconds);
        EXPECT_EQ(engine::FileUtils::getInstance().searchPaths(),
                  (std::vector<std::string>{"juice", "home", "juice/image", "juice/studio", "juice/sound",
                                            "velaUI"}));

        h.step();
        ASSERT_NE(h.runningScene(), nullptr);
        ASSERT_EQ(h.runningScene()->getChildrenCount(), 1u);
        EXPECT_NE(dynamic_cast<LoadingLayer*>(h.runningScene()->getChildren().at(0)), nullptr);
        EXPECT_EQ(h.runningScene()->getChildren().at(0)->getLocalZOrder(), 0);

        delete engine::Application::instance();
    }
}

TEST_F(Startup, LaunchFitsThenSetsUpTheEngineThenRunsTheStartUpScene) {
    // A marker that the launch replaces: while the offset still reads (-1, -1), no fit has been
    // made.
    const engine::Size unfitted(-1, -1);
    visibleFit::WBVisibleFit::getOffset() = unfitted;
    // The engine's set-up calls as they are made. The fit is the game's own: it
    // shows as its results (the offset and the "reW" line), noted before the
    // first call that finds it done.
    std::vector<std::string> calls;
    bool fitted = false;
    engine::CallProbe::setListener([&](const char* call) {
        // Both results must be there before "fit" is noted, and it is noted once. A launch that
        // set the design resolution before fitting would put "View::setDesignResolution" first in
        // the list and fail the comparison.
        if (!fitted && visibleFit::WBVisibleFit::getOffset() != unfitted &&
            engine::Harness::logContains("reW = ")) {
            fitted = true;
            calls.emplace_back("fit");
        }
        calls.emplace_back(call);
    });
    // The result is checked only after the listener is removed, because the listener refers to
    // local variables and a failed ASSERT leaves the test at once.
    const bool launched = launchThroughEntryPoint();
    engine::CallProbe::setListener(nullptr);
    ASSERT_TRUE(launched);
    EXPECT_EQ(calls, (std::vector<std::string>{"fit", "View::setDesignResolution", "Director::setShowStats",
                                               "Director::setAnimationInterval", "FileUtils::setSearchPaths",
                                               "Director::runScene"}));
}

TEST_F(Startup, LaunchGivesTheEngineTheFitBitForBit) {
    for (const FitCase& c : fitCases()) {
        SCOPED_TRACE(::testing::Message() << c.frame.width << "x" << c.frame.height);
        engine::HarnessOptions options;
        options.frameSize = c.frame;
        h.start(options);
        visibleFit::WBVisibleFit::getRealDesignSize() = engine::Size(1136, 768);  // the fit before any launch
        ASSERT_TRUE(launchThroughEntryPoint());

        EXPECT_EQ(visibleFit::WBVisibleFit::getRealDesignSize(), c.real);
        EXPECT_EQ(visibleFit::WBVisibleFit::getOffset(), c.offset);
        engine::View* view = engine::Director::instance().getView();
        EXPECT_EQ(view->getDesignResolutionSize(), c.real);
        // Shown whole at one scale: the real size has the frame's ratio, so the
        // viewport fills the frame to within a pixel.
        const engine::Rect viewport = view->getViewport();
        EXPECT_NEAR(viewport.size.width, c.frame.width, 1);
        EXPECT_NEAR(viewport.size.height, c.frame.height, 1);
        EXPECT_NEAR(viewport.origin.x, 0, 0.5);
        EXPECT_NEAR(viewport.origin.y, 0, 0.5);
        EXPECT_NEAR(view->getScale(), c.frame.width / c.real.width, 1e-4);

        std::vector<std::string> fitLines;
        // c.logLines lists only the fit's lines, so other lines of the launch are left out by
        // prefix, with the order kept. rfind(prefix, 0) == 0 holds only for a line that begins
        // with the prefix.
        for (const std::string& line : h.logLines())
            if (line.rfind("reW = ", 0) == 0 || line.rfind("reH = ", 0) == 0 || line.rfind("x = ", 0) == 0 ||
                line.rfind("y = ", 0) == 0)
                fitLines.push_back(line);
        EXPECT_EQ(fitLines, c.logLines);
        delete engine::Application::instance();
    }
}

TEST_F(Startup, LaunchClearsWhatWritesCutShortLeftInEveryFolderItWrites) {
    // A write the app was killed in the middle of leaves its temporary file;
    // an earlier version's fixed "<name>.tmp" may also be a link.
    namespace fs = std::filesystem;
    const fs::path storage = root_ / "storage";
    const std::string writable = engine::FileUtils::getInstance().writablePath();
    const std::string album = (storage / EatLayer::kAlbum).string();
    const std::string thumbs = FavoriteManager::thumbnailFolder(storage.string(), FavoriteLayer::kAlbum);
    for (const std::string& folder : {album, thumbs}) fs::create_directories(folder);
    const fs::path outside = root_ / "outside.plist";
    std::ofstream(outside) << "not the game's";
    fs::create_symlink(outside, writable + "settings.plist.tmp");
    // Two forms are cleared, "<name>.tmp" and "<name>.<eight hex digits>.tmp", where the name is
    // one the game writes: a fixed name, a date and time with an optional number, or digits alone
    // for a thumbnail.
    const std::vector<std::string> gone{
        writable + "settings.plist.tmp",        writable + "temp.png.0c1d2e3f.tmp",
        album + "/2024-01-05 13:07:09.jpg.tmp", album + "/2024-01-05 13:07:09-1.jpg.5a6b7c8d.tmp",
        thumbs + "/1735210000123.png.tmp",
    };
    // Finished files stay because they do not end in ".tmp". notes.txt.tmp and holiday.jpg.tmp do,
    // but the part before is not a name the game writes, so the ending alone must not get a file
    // removed.
    const std::vector<std::string> kept{
        writable + "temp.png",      writable + "notes.txt.tmp",    album + "/2024-01-05 13:07:09.jpg",
        album + "/holiday.jpg.tmp", thumbs + "/1735210000000.png",
    };
    // The link is skipped because a stream opened on it would write through to outside.plist.
    for (const std::vector<std::string>* list : {&gone, &kept})
        for (const std::string& path : *list)
            if (!fs::is_symlink(path)) std::ofstream(path) << "half a file";
    // The override has to be in place during the launch, when the folders are cleared. EXPECT_TRUE
    // rather than ASSERT_TRUE lets the test go on and reset it if the launch fails.
    FileUtility::setStoragePathOverride(storage.string());
    EXPECT_TRUE(launchThroughEntryPoint());
    FileUtility::setStoragePathOverride("");
    // exists() follows a link and is false when the target is missing, so is_symlink() is asked as
    // well to find a link that was left.
    for (const std::string& path : gone) EXPECT_FALSE(fs::is_symlink(path) || fs::exists(path)) << path;
    for (const std::string& path : kept) EXPECT_TRUE(fs::exists(path)) << path;
    EXPECT_TRUE(fs::exists(outside)) << "a link goes, not what it points to";
}

TEST_F(Startup, StartUpScreenHandsOverHalfASecondAfterItsTransition) {
    ASSERT_TRUE(launchThroughEntryPoint());
    h.step();  // the start-up scene enters and its transition has finished
    const double entered = h.time();
    LoadingLayer* splash = h.findAllOfType<LoadingLayer>().at(0);
    ASSERT_EQ(splash->getChildrenCount(), 1u) << "the start-up picture";
    EXPECT_EQ(splash->getChildren().at(0)->getPosition(), namespaceVN::VNVisibleRect::getCenterOfScene());

    h.back();  // consumed, changes nothing
    EXPECT_EQ(h.findAllOfType<Dialog>().size(), 0u);
    EXPECT_EQ(promoflashCalls(), 0);
    EXPECT_EQ(sounds().musicName(), "");

    ASSERT_TRUE(h.stepUntil([] { return !engine::Harness::findAllOfType<HomeScene>().empty(); }, 60));
    // The tolerance is one and a half frames at 60 a second, 0.025 s, as the hand-over can only
    // fall on a step.
    EXPECT_NEAR(h.time() - entered, 0.5, 1.5 / 60);
    EXPECT_EQ(h.sceneStack().size(), 1u) << "replaced, not pushed";
    EXPECT_TRUE(h.findAllOfType<LoadingLayer>().empty());
    EXPECT_EQ(sounds().musicName(), "best-day-ever.mp3");
    EXPECT_TRUE(sounds().musicLoop());
    EXPECT_EQ(promoflashCalls(), 1);
}

TEST_F(Startup, AHostCanAskForTheMenuHome) {
    // This static choice outlives the test, so the results are collected first, the default is put
    // back, and only then can an ASSERT leave the test.
    LoadingLayer::handOverTo = LoadingLayer::Home::Menu;
    const bool launched = launchThroughEntryPoint();
    h.step();
    h.advance(0.6);
    const bool menu = !h.findAllOfType<HomeUI>().empty();
    const bool main = !h.findAllOfType<HomeScene>().empty();
    LoadingLayer::handOverTo = LoadingLayer::Home::Main;
    ASSERT_TRUE(launched);
    EXPECT_TRUE(menu);
    EXPECT_FALSE(main);
    EXPECT_EQ(h.sceneStack().size(), 1u);
    EXPECT_EQ(sounds().musicName(), "best-day-ever.mp3") << "the rest of the hand-over as ever";
}

TEST_F(Startup, MissingStartUpPictureStillHandsOverToHome) {
    engine::FileUtils::getInstance().setAssetRoot((root_ / "assets").string());  // nothing there
    ASSERT_TRUE(launchThroughEntryPoint());
    h.step();
    EXPECT_TRUE(h.logContains("LoadingLayer: no start-up picture adLoading/1136x768.jpg"));
    // 0.6 s is past the half-second wait, so home must have come even without the picture.
    h.advance(0.6);
    EXPECT_FALSE(h.findAllOfType<HomeScene>().empty());
}

TEST_F(Startup, BackgroundAndForeground) {
    struct Case {
        const char* what;
        bool frying;
        bool fullScreenAd;
        bool musicOn;
    };
    const Case cases[] = {
        {"plain", false, false, true},
        {"while the frying loop plays", true, false, true},
        {"a full-screen ad on screen", true, true, true},
        {"music switched off", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        h.start();
        resetGameState();
        AudioUtil::getInstance()->m_bgMusic = c.musicOn;
        ASSERT_TRUE(launchThroughEntryPoint());
        h.advance(0.6);
        // Music is asked for whatever the switch says; with m_bgMusic false it must not be playing
        // after the return.
        AudioUtil::getInstance()->playBackGroundMusic("best-day-ever.mp3");
        PancakeStep3::isplaying = c.frying;
        if (c.fullScreenAd) AdsManager::getInstance()->onInterstitialExpanded();

        h.enterBackground();
        EXPECT_FALSE(engine::Director::instance().isAnimating());
        // The calls add up within a case: one for the pause in the background, a second for
        // playing again on return, and none when the loop was not on.
        EXPECT_EQ(loopSoundCalls(), c.frying ? 1 : 0) << "the fry loop paused";
        EXPECT_NE(sounds().musicState(), engine::AudioState::Playing);

        h.enterForeground();
        EXPECT_TRUE(engine::Director::instance().isAnimating());
        EXPECT_EQ(loopSoundCalls(), c.frying ? 2 : 0) << "the fry loop played again";
        EXPECT_EQ(sounds().musicState() == engine::AudioState::Playing, c.musicOn);
        EXPECT_FALSE(AdLoadingLayerBase::loadingDoneCallback) << "no completion task";
        h.step(2);
        // Coming back brings up one interstitial loading screen, unless a full-screen ad is
        // already showing; then none is added.
        ASSERT_EQ(loadingScreens(), c.fullScreenAd ? 0u : 1u);
        if (!c.fullScreenAd) {
            EXPECT_EQ(h.findAllOfType<AdsLoadingLayer>().at(0)->adType(), kTypeInterstitialAds);
        }

        delete engine::Application::instance();
        AudioUtil::getInstance()->m_bgMusic = true;
    }
}

}  // namespace
