// The ads loading screen on the harness's manual clock: when it ends for each
// script of ad events, what it swallows, and what happens when it cannot show.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FakeAdsJava.h"
#include "JniTestReset.h"
#include "app/KeyBackEvent.h"
#include "engine/base/Platform.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/io/FileUtils.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Armature.h"
#include "services/AdsLoadingLayer.h"
#include "services/android/AdsManager.h"
#include "services/android/CrosspromoAdsJNI.h"
#include "services/android/InterstitialAdsJNI.h"

namespace {

// Drives AdsLoadingLayer through the AdsManager and JNI singletons while the harness clock
// supplies the time, so seconds of waiting pass as a run of frames. A test takes a start time,
// calls showAds, feeds ad events in with fire or play, and compares the recorded callback time
// with that start. The completion callback and the current layer are static members that outlive a
// fixture, so setup and the table test start from a reset. Tests that check outgoing calls
// register a FakeAdsJava; in the others a show of either kind used here is refused.
enum class Ev { Loaded, Failed, Expanded, Collapsed, ClockBack };

/// An ad event as the Java side reports it (on the main thread: handled at once).
void fire(Ev ev, ADS_TYPE type) {
    // The clock jump belongs to no ad kind, so it is handled before type is looked at.
    if (ev == Ev::ClockBack) {
        engine::platform::setWallClockBase(0);  // the device clock jumps back by decades
        return;
    }
    // Every type other than cross-promotion ends up at the interstitial unit, so a script can only
    // use these two kinds; a rewarded type here would be reported as an interstitial event.
    if (type == kTypeCrosspromoAds) {
        CrosspromoAdsJNI* ads = CrosspromoAdsJNI::getInstance();
        if (ev == Ev::Loaded) ads->onCrosspromoLoaded();
        if (ev == Ev::Failed) ads->onCrosspromoFailed("no fill");
        if (ev == Ev::Expanded) ads->onCrosspromoExpanded();
        if (ev == Ev::Collapsed) ads->onCrosspromoCollapsed();
    } else {
        InterstitialAdsJNI* ads = InterstitialAdsJNI::getInstance();
        if (ev == Ev::Loaded) ads->onInterstitialLoaded();
        if (ev == Ev::Failed) ads->onInterstitialFailed("no fill");
        if (ev == Ev::Expanded) ads->onInterstitialExpanded();
        if (ev == Ev::Collapsed) ads->onInterstitialCollapsed();
    }
}

struct Step {
    double at;  // seconds after showAds
    Ev ev;
    // A row that leaves the type out means cross-promotion, the kind that showAds(true) waits for.
    ADS_TYPE type = kTypeCrosspromoAds;
};

struct Case {
    const char* name;
    // Steps must be in ascending time order, because play looks only at the next unfired one and a
    // late step would hold back those after it.
    std::vector<Step> script;
    double endsAt;  // seconds after showAds when the callback runs
};

class LoadingScreen : public ::testing::Test {
  protected:
    void SetUp() override {
        resetAdsManagerForTests();
        // This static outlives the fixture, and the callbacks set here capture this, so one left
        // over from an earlier test would point at a destroyed object.
        AdLoadingLayerBase::loadingDoneCallback = nullptr;
        scene = engine::Scene::create();
        engine::Director::instance().runScene(scene);
        h.step();
    }
    void TearDown() override { h.start(); }

    /// Sets the completion callback: counts its runs and notes the time of the first.
    void setCallback() {
        AdLoadingLayerBase::loadingDoneCallback = [this] {
            AdLoadingLayerBase::loadingDoneCallback = nullptr;  // as every task of the game does
            // The old value is tested, so the first run stores the time and a second run only
            // raises the count, which then fails the checks for exactly 1.
            if (runs++ == 0) doneAt = h.time();
        };
    }
    /// Steps for the given seconds, firing each step's event at the first frame at or after its time.
    void play(double from, std::vector<Step> script, double seconds) {
        size_t next = 0;
        // The limit counts from the given start and not from the call, so a second play with the
        // same start carries on where the first stopped. Steps timed at or after the limit are not
        // fired.
        while (h.time() - from < seconds) {
            // A loop rather than a single test lets several due steps fire in one frame. The small
            // allowance absorbs rounding in the summed frame times: with the clock at 0.9999999999
            // a step at 1.0 still counts as due instead of slipping a frame.
            while (next < script.size() && h.time() - from >= script[next].at - 1e-9) {
                fire(script[next].ev, script[next].type);
                ++next;
            }
            h.step();
        }
    }
    static size_t layers() { return engine::Harness::findAllOfType<AdsLoadingLayer>().size(); }

    engine::Harness h;
    engine::Scene* scene = nullptr;
    int runs = 0;
    // Negative until the callback runs, so a callback that never came cannot pass for an end time.
    double doneAt = -1;
};

TEST_F(LoadingScreen, EndsByTheTimeRuleForEachScriptOfAdEvents) {
    const double frame = 1.0 / 60;
    const std::vector<Case> cases = {
        {"no event: ends at the maximum", {}, 5.0},
        {"load failed: ends at the minimum", {{1.0, Ev::Failed}}, 3.0},
        {"shown and closed before the minimum", {{0.5, Ev::Expanded}, {1.5, Ev::Collapsed}}, 3.0},
        {"still up at the minimum: ends at its close", {{1.0, Ev::Expanded}, {4.0, Ev::Collapsed}}, 4.0},
        {"still up at the maximum: ends at its close", {{1.0, Ev::Expanded}, {6.5, Ev::Collapsed}}, 6.5},
        {"refused, then loaded: asked again, ends at the maximum", {{1.0, Ev::Loaded}}, 5.0},
        {"another kind's close changes no flag",
         {{1.0, Ev::Expanded}, {3.5, Ev::Collapsed, kTypeInterstitialAds}, {4.5, Ev::Collapsed}},
         4.5},
        {"another kind's close right at the end: one end",
         {{1.0, Ev::Failed},
          {3.0, Ev::Collapsed, kTypeInterstitialAds},
          {3.0 + frame, Ev::Collapsed, kTypeInterstitialAds}},
         3.0},
        {"the device clock jumps back: still ends at the maximum", {{2.0, Ev::ClockBack}}, 5.0},
        {"other kinds' events are not this screen's", {{1.0, Ev::Failed, kTypeInterstitialAds}}, 5.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp runs once for the whole table, so each row restarts the harness, the ad state and
        // the scene itself; otherwise an open ad or a layer from one row would change the next.
        h.start();
        resetAdsManagerForTests();
        engine::Director::instance().runScene(engine::Scene::create());
        h.step();
        runs = 0;
        doneAt = -1;
        setCallback();
        const double from = h.time();
        AdsLoadingLayer::showAds(true);
        // Eight seconds outlasts the latest expected end, 6.5, so a second run of the callback
        // would still be counted.
        play(from, c.script, 8.0);
        EXPECT_EQ(runs, 1);
        // Three frames, 0.05 s, leave room for the layer being added a frame after showAds and for
        // events that land on the next whole frame.
        EXPECT_NEAR(doneAt - from, c.endsAt, 3 * frame);
        EXPECT_EQ(layers(), 0u);
        EXPECT_EQ(AdLoadingLayerBase::s_currentInstance, nullptr);
    }
}

TEST_F(LoadingScreen, IsAddedAtTheNextFrameAboveTheSceneAndRefusedShowsWaitForTheLoad) {
    AdsLoadingLayer::showAds(true);
    EXPECT_EQ(layers(), 0u);
    h.step();
    ASSERT_EQ(layers(), 1u);
    AdLoadingLayerBase* layer = AdLoadingLayerBase::s_currentInstance;
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getLocalZOrder(), 700);
    EXPECT_EQ(layer->adType(), kTypeCrosspromoAds);
    EXPECT_TRUE(layer->showsOnLoad());  // no Java ad object: the show is refused
    EXPECT_FLOAT_EQ(layer->getLoadingMinTime(), 3.0f);
    EXPECT_FLOAT_EQ(layer->getLoadingMaxTime(), 5.0f);
    // The manager holds a single delegate pointer, and the layer on screen has to be the one in it
    // to hear of ad events.
    EXPECT_EQ(AdsManager::getInstance()->_delegate, static_cast<AdsManagerDelegate*>(layer));
}

TEST_F(LoadingScreen, ShowsItsPictureAndLoopingAnimationFromThePackagedAssets) {
    engine::FileUtils::getInstance().setAssetRoot(KG_ASSET_ROOT);
    AdsLoadingLayer::showAds(false);
    h.step();
    // The asset root belongs to a shared singleton, so it is put back as soon as the layer is
    // built and before an ASSERT can leave the test early. The checks below only read nodes that
    // already exist.
    engine::FileUtils::getInstance().resetForTests();
    ASSERT_EQ(layers(), 1u);
    AdLoadingLayerBase* layer = AdLoadingLayerBase::s_currentInstance;
    std::vector<engine::Sprite*> sprites;  // the armature draws through sprites of its own
    for (engine::Sprite* s : engine::Harness::findAllOfType<engine::Sprite>())
        if (s->getParent() == layer) sprites.push_back(s);
    ASSERT_EQ(sprites.size(), 1u);
    EXPECT_EQ(sprites[0]->getLocalZOrder(), 0);
    EXPECT_EQ(sprites[0]->getPosition(),
              engine::Vec2(layer->getContentSize().width / 2, layer->getContentSize().height / 2));
    const auto armatures = engine::Harness::findAllOfType<engine::ui::Armature>();
    ASSERT_EQ(armatures.size(), 1u);
    const engine::Size visible = engine::Director::instance().getVisibleSize();
    EXPECT_EQ(armatures[0]->getLocalZOrder(), 100);
    EXPECT_EQ(armatures[0]->getPosition(), engine::Vec2(visible.width / 2 + 120, visible.height / 2 - 200));
    EXPECT_EQ(armatures[0]->getAnimation().getCurrentName(), "Animation1");
    EXPECT_TRUE(armatures[0]->getAnimation().isLooping());
    EXPECT_EQ(layer->adType(), kTypeInterstitialAds);
}

TEST_F(LoadingScreen, ASecondShowRestartsTheLayerOnScreenWithTheNewKind) {
    setCallback();
    AdsLoadingLayer::showAds(true);
    h.advance(2.0);
    const double second = h.time();
    AdsLoadingLayer::showAds(false);
    h.step();
    EXPECT_EQ(layers(), 1u);
    EXPECT_EQ(AdLoadingLayerBase::s_currentInstance->adType(), kTypeInterstitialAds);
    // If the cross-promotion failure still counted, the screen would end at its 3 s minimum and
    // runs would already be 1 when this stops at 4 s.
    play(second, {{1.0, Ev::Failed, kTypeCrosspromoAds}}, 4.0);  // the old kind no longer counts
    EXPECT_EQ(runs, 0);
    play(second, {}, 6.0);
    EXPECT_EQ(runs, 1);
    // The full 5 s run from the second show. Counted from the first, 2 s earlier, the end would
    // come at about 3.
    EXPECT_NEAR(doneAt - second, 5.0, 0.05);
}

using Calls = std::vector<std::string>;

TEST_F(LoadingScreen, HidesTheBannerExactlyWhileOnASceneAndAsksForTheAdOnce) {
    FakeAdsJava java;
    java.registerAll();
    // Reading the calls also empties the list, so this drops whatever registering recorded and
    // each later comparison sees only what is new.
    java.calls();
    java.showAnswers["Crosspromo"] = true;
    AdsLoadingLayer::showAds(true);
    EXPECT_EQ(java.calls(), Calls{});
    h.step();
    EXPECT_EQ(java.calls(), (Calls{"Banner.setVisible(false)", "Crosspromo.show()"}));
    EXPECT_FALSE(AdLoadingLayerBase::s_currentInstance->showsOnLoad());
    fire(Ev::Loaded, kTypeCrosspromoAds);  // shown already: not asked again
    // This advance and the next one straddle the 5 s maximum: about 4.9 s in, the banner is still
    // hidden, and 0.2 s later it is back.
    h.advance(4.9);
    EXPECT_EQ(java.calls(), Calls{});
    h.advance(0.2);
    EXPECT_EQ(layers(), 0u);
    EXPECT_EQ(java.calls(), Calls{"Banner.setVisible(true)"});
}

TEST_F(LoadingScreen, ARefusedAdIsAskedForAgainEachTimeItReportsLoaded) {
    FakeAdsJava java;
    java.registerAll();
    AdsLoadingLayer::showAds(false);
    h.step();
    java.calls();
    fire(Ev::Loaded, kTypeCrosspromoAds);  // not the kind waited for
    fire(Ev::Loaded, kTypeInterstitialAds);
    java.showAnswers["Interstitial"] = true;
    // The first interstitial load was refused again, so the layer kept waiting and asks once more
    // here, now with a true answer. The cross-promotion load caused no call, hence two calls from
    // three events.
    fire(Ev::Loaded, kTypeInterstitialAds);
    EXPECT_EQ(java.calls(), (Calls{"Interstitial.show()", "Interstitial.show()"}));
}

TEST_F(LoadingScreen, TheBannerComesBackWhenTheSceneGoesAwayFirst) {
    FakeAdsJava java;
    java.registerAll();
    AdsLoadingLayer::showAds(true);
    h.step();
    java.calls();
    // The scene goes long before the 3 s minimum, so the banner call below comes from the layer
    // leaving its scene and not from a timed end.
    engine::Director::instance().replaceScene(engine::Scene::create());
    h.step();
    EXPECT_EQ(java.calls(), Calls{"Banner.setVisible(true)"});
}

TEST_F(LoadingScreen, SwallowsEveryTouchAndTheBackKeyWhileUp) {
    int touches = 0, backs = 0;
    engine::Node* below = engine::Node::create();
    below->setContentSize({960, 640});
    scene->addChild(below);
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](engine::Touch*, engine::Event*) { return ++touches > 0; };
    engine::EventDispatcher::instance().addListener(listener, below);
    KeyBackEvent::getInstance()->addBackEvent([&] { return ++backs > 0; }, below);

    AdsLoadingLayer::showAds(true);
    h.step();
    h.tap({480, 320});
    h.back();
    EXPECT_EQ(touches, 0);
    EXPECT_EQ(backs, 0);
    h.advance(5.2);
    ASSERT_EQ(layers(), 0u);
    // The same tap and key now reach the node below, which shows that the zeros above came from
    // the layer and not from a tap that missed or a listener that was never called.
    h.tap({480, 320});
    h.back();
    EXPECT_EQ(touches, 1);
    EXPECT_EQ(backs, 1);
}

TEST_F(LoadingScreen, WhileAFullScreenAdIsUpNoScreenShowsAndThePendingCallbackRunsAtTheNextFrame) {
    fire(Ev::Expanded, kTypeInterstitialAds);
    ASSERT_TRUE(AdsManager::getInstance()->isFullScreenShowing());
    setCallback();
    AdsLoadingLayer::showAds(true);
    // The callback is put off to the next frame and does not run inside showAds, so the caller
    // finishes its own work first.
    EXPECT_EQ(runs, 0);
    h.step();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(layers(), 0u);
    EXPECT_FALSE(AdLoadingLayerBase::loadingDoneCallback);
    // The next screen that finishes does not run it again.
    fire(Ev::Collapsed, kTypeInterstitialAds);
    // This screen runs to its 5 s maximum with no callback set, so ending has to cope with an
    // empty one.
    AdsLoadingLayer::showAds(false);
    h.advance(5.2);
    EXPECT_EQ(runs, 1);
}

TEST_F(LoadingScreen, ReturningToTheForegroundOverItsAdLeavesThePendingTaskToTheScreen) {
    // The play button's screen is up over its cross-promotion ad when the app
    // comes back and asks for an interstitial.
    setCallback();
    AdsLoadingLayer::showAds(true);
    h.step();
    ASSERT_EQ(layers(), 1u);
    fire(Ev::Loaded, kTypeCrosspromoAds);
    fire(Ev::Expanded, kTypeCrosspromoAds);
    ASSERT_TRUE(AdsManager::getInstance()->isFullScreenShowing());
    AdsLoadingLayer::showAds(false);
    // Two frames are one more than the callback needed in the case without a screen, so a wrongly
    // started task would show up here.
    h.step(2);
    EXPECT_EQ(runs, 0) << "nothing starts under the ad";
    EXPECT_TRUE(AdLoadingLayerBase::loadingDoneCallback);
    EXPECT_EQ(layers(), 1u);
    // The ad closes: the screen finishes and runs the task once.
    fire(Ev::Collapsed, kTypeCrosspromoAds);
    h.advance(5.2);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(layers(), 0u);
}

TEST_F(LoadingScreen, WithoutARunningSceneNothingIsShownAndTheCallbackStillRuns) {
    // SetUp has already put a scene up; restarting the harness drops it.
    h.start();  // no scene at all
    resetAdsManagerForTests();
    setCallback();
    AdsLoadingLayer::showAds(true);
    h.step(2);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(AdLoadingLayerBase::s_currentInstance, nullptr);
}

TEST_F(LoadingScreen, ASceneThatGoesAwayFirstTakesTheCallbackWithItUnrun) {
    setCallback();
    AdsLoadingLayer::showAds(true);
    h.step();
    ASSERT_EQ(layers(), 1u);
    engine::Director::instance().replaceScene(engine::Scene::create());
    h.advance(6.0);
    EXPECT_EQ(runs, 0);
    // The callback is cleared as well as left unrun, or the next screen to finish would run a task
    // meant for the scene that is gone.
    EXPECT_FALSE(AdLoadingLayerBase::loadingDoneCallback);
    EXPECT_EQ(AdLoadingLayerBase::s_currentInstance, nullptr);
    // The manager keeps a plain pointer, so the layer has to take itself out before it goes; a
    // later ad event would otherwise call a destroyed object.
    EXPECT_EQ(AdsManager::getInstance()->_delegate, nullptr);
}

TEST_F(LoadingScreen, AScenePushedOverTheScreenGetsAScreenOfItsOwn) {
    AdsLoadingLayer::showAds(true);
    h.step();
    engine::Director::instance().pushScene(engine::Scene::create());
    h.step();
    setCallback();
    const double from = h.time();
    AdsLoadingLayer::showAds(true);
    h.step();
    ASSERT_EQ(layers(), 1u);
    // The covered scene's layer was the current one before this show. Restarting that one would
    // leave nothing visible, so the current layer must belong to the scene now running.
    EXPECT_EQ(AdLoadingLayerBase::s_currentInstance->getScene(), engine::Harness::runningScene());
    play(from, {}, 5.5);
    EXPECT_EQ(runs, 1);
    EXPECT_NEAR(doneAt - from, 5.0, 0.05);
    engine::Director::instance().popScene();
    h.step();
    EXPECT_EQ(layers(), 0u);  // the covered scene's old screen is gone too
}

TEST_F(LoadingScreen, ACallbackThatChangesTheSceneRunsOnceAndTheLayerIsGone) {
    AdLoadingLayerBase::loadingDoneCallback = [this] {
        AdLoadingLayerBase::loadingDoneCallback = nullptr;
        ++runs;
        // This replaces the scene that the ending layer sits on, from within that layer's own
        // ending. Finishing and leaving the scene thus overlap, and the callback must still run
        // only once.
        engine::Director::instance().replaceScene(engine::Scene::create());
    };
    AdsLoadingLayer::showAds(true);
    h.advance(6.0);
    EXPECT_EQ(runs, 1);
    EXPECT_NE(engine::Harness::runningScene(), scene);
    EXPECT_EQ(layers(), 0u);
    EXPECT_EQ(AdLoadingLayerBase::s_currentInstance, nullptr);
}

}  // namespace
