// The six ad bridges against the stand-in Java ad objects: every exported
// native binds by name, calls reach Java with their exact arguments, an
// unregistered or partly registered bridge skips its calls, and events from
// Java threads wait for the main thread.

#include <gtest/gtest.h>

#include <thread>

#include "JniTestReset.h"
#include "JvmTest.h"
#include "engine/jni/AndroidLogRecords.h"
#include "services/android/AdsManager.h"
#include "services/android/BannerAdsJNI.h"
#include "services/android/CrosspromoAdsJNI.h"
#include "services/android/InterstitialAdsJNI.h"
#include "services/android/NativeBannerAdsJNI.h"
#include "services/android/RectAdsJNI.h"
#include "services/android/RewardedAdsJNI.h"

using javaside::Calls;
using javaside::JavaArgs;
using javaside::JvmTest;
using javaside::ThreadMode;

namespace {

// Priority 6 is Android's error level, so an empty result means no error was logged under this
// tag.
std::vector<std::string> jniErrors() {
    return engine::platform::androidLogTexts("from jni", 6);
}

// Flattens each callback into one line of text, so a single vector comparison checks order,
// arguments and ad type together. A failure of type 2721 with the text "no fill" becomes "failed
// no fill 2721".
struct Recorder : AdsManagerDelegate {
    std::vector<std::string> events;
    void onAdsLoaded(ADS_TYPE t) override { events.push_back("loaded " + std::to_string(t)); }
    void onAdsLoadFailed(std::string e, ADS_TYPE t) override {
        events.push_back("failed " + e + " " + std::to_string(t));
    }
    void onAdsClicked(ADS_TYPE t) override { events.push_back("clicked " + std::to_string(t)); }
    void onAdsExpanded(ADS_TYPE t) override { events.push_back("expanded " + std::to_string(t)); }
    void onAdsCollapsed(ADS_TYPE t) override { events.push_back("collapsed " + std::to_string(t)); }
    void onAdsRewarded(std::string item, int amount, bool done) override {
        events.push_back("rewarded " + item + " " + std::to_string(amount) + " " + (done ? "true" : "false"));
    }
};

struct AdBridges : JvmTest {
    // The manager is shared between tests and gets a raw pointer into this fixture, so each test
    // must install its own recorder.
    void SetUp() override {
        JvmTest::SetUp();
        AdsManager::getInstance()->_delegate = &recorder;
    }
    // The manager is reset while the recorder still exists, because the recorder is a member and
    // goes away with the fixture.
    void TearDown() override {
        resetAdsManagerForTests();
        JvmTest::TearDown();
    }
    Recorder recorder;
};

// The kind is kept apart from the class name because one cannot be derived from the other:
// NativeBannerAdsJni builds names such as "nativeOnNativeAdsLoaded", without the word Banner.
struct Export {
    const char* cls;
    const char* kind;
    int type;  // 0: native banner, whose events reach no one
};

const Export kExports[] = {
    {"BannerAdsJni", "Banner", 2720},         {"RectAdsJni", "Rect", 2721},
    {"NativeBannerAdsJni", "NativeAds", 0},   {"InterstitialAdsJni", "Interstitial", 2722},
    {"CrosspromoAdsJni", "Crosspromo", 2723}, {"RewardedAdsJni", "Rewarded", 2724}};

}  // namespace

TEST_F(AdBridges, EveryExportedNativeBindsByNameAndReachesTheAdService) {
    int bound = 0;
    // Each row is registered first and then fires its five events, so a failure in one bridge is
    // traced to its class and not to a neighbour.
    for (const Export& e : kExports) {
        SCOPED_TRACE(e.cls);
        ASSERT_TRUE(java().registerClass(e.cls)) << java().lastError();  // nativeInit
        ++bound;
        const std::string k = e.kind;
        const std::vector<std::pair<std::string, JavaArgs>> events = {
            {"nativeOn" + k + "Loaded", {}},
            {"nativeOn" + k + "Failed", {"no fill"}},
            {"nativeOn" + k + "Clicked", {}},
            {"nativeOn" + k + "Expanded", {}},
            {"nativeOn" + k + "Collapsed", {}}};
        for (const auto& [event, args] : events) {
            // No pending work is run before the recorder is checked below, so these events, fired
            // on the calling thread, have to be delivered within the call itself.
            EXPECT_TRUE(java().fire(e.cls, event, args)) << event << ": " << java().lastError();
            ++bound;
        }
        // The five natives of this bridge must still bind and return normally; only the delegate
        // hears nothing. The recorder is empty here, so skipping the clear below does no harm to
        // the next row.
        if (e.type == 0) {
            EXPECT_TRUE(recorder.events.empty());
            continue;
        }
        const std::string t = std::to_string(e.type);
        EXPECT_EQ(recorder.events,
                  (std::vector<std::string>{"loaded " + t, "failed no fill " + t, "clicked " + t,
                                            "expanded " + t, "collapsed " + t}));
        // Without this the next row would be compared against the events of this one as well.
        recorder.events.clear();
    }
    // The reward event exists for one class only, so it is fired outside the loop. It passes an
    // item, an amount and a flag to the delegate instead of an ad type.
    EXPECT_TRUE(java().fire("RewardedAdsJni", "nativeOnRewarded", {"coins", 5, true})) << java().lastError();
    ++bound;
    EXPECT_EQ(recorder.events, std::vector<std::string>{"rewarded coins 5 true"});
    // Six classes with one registration and five events each give 36, and the reward event makes
    // 37. A new row in the table or a new event changes this number.
    EXPECT_EQ(bound, 37);
    EXPECT_TRUE(jniErrors().empty());
}

TEST_F(AdBridges, UnregisteredBridgesCallNoJavaAndAnswerNeutrally) {
    EXPECT_FALSE(InterstitialAdsJNI::getInstance()->show());
    EXPECT_FALSE(CrosspromoAdsJNI::getInstance()->isPreloaded());
    EXPECT_EQ(BannerAdsJNI::getInstance()->getBannerWidth(), 0.0f);
    BannerAdsJNI::getInstance()->setVisible(false);
    AdsManager::getInstance()->preloadAllAds();
    // For a banner the result is true even though no bridge is registered, so it does not prove
    // that Java was called. The empty call list below is what shows that.
    EXPECT_TRUE(AdsManager::getInstance()->showAds(kTypeBannerAds));
    EXPECT_EQ(java().calls(), Calls{});
}

TEST_F(AdBridges, OperationsReachJavaWithTheirExactArguments) {
    for (const Export& e : kExports) ASSERT_TRUE(java().registerClass(e.cls)) << java().lastError();
    java().answer("CrosspromoAdsJni.show", true);
    // The answer is given as an integer, and the bridge hands it back as the float 320.0f.
    java().answer("BannerAdsJni.getAdViewWidth", 320);
    AdsManager* ads = AdsManager::getInstance();
    // Banner and rect are each preloaded and then have auto-show turned off, while the other three
    // are only preloaded. The native banner is registered too but gets no call.
    ads->preloadAllAds();
    EXPECT_TRUE(ads->showAds(kTypeCrosspromoAds));
    EXPECT_FALSE(ads->showAds(kTypeInterstitialAds));
    EXPECT_TRUE(ads->showAds(kTypeBannerAds));
    ads->setVisiable(kTypeBannerAds, false);
    ads->removeAds(kTypeRectAds);
    ads->setVisiable(kTypeCrosspromoAds, true);  // not a kind with a visibility
    BannerAdsJNI::getInstance()->setLayout(3);
    EXPECT_EQ(BannerAdsJNI::getInstance()->getBannerWidth(), 320.0f);
    // The whole list is compared, so an extra, missing or reordered call fails. Seven entries come
    // from the preload and seven from the single operations; registering the classes adds none,
    // nor does the visibility change on the cross-promotion ad.
    EXPECT_EQ(java().calls(),
              (Calls{"BannerAdsJni.preload()@main", "BannerAdsJni.setAutoShow(false)@main",
                     "RectAdsJni.preload()@main", "RectAdsJni.setAutoShow(false)@main",
                     "InterstitialAdsJni.preload()@main", "CrosspromoAdsJni.preload()@main",
                     "RewardedAdsJni.preload()@main", "CrosspromoAdsJni.show()@main",
                     "InterstitialAdsJni.show()@main", "BannerAdsJni.show()@main",
                     "BannerAdsJni.setVisible(false)@main", "RectAdsJni.remove()@main",
                     "BannerAdsJni.setLayout(3)@main", "BannerAdsJni.getAdViewWidth()@main"}));
}

TEST_F(AdBridges, AClassLackingAMethodLogsItsLineStopsTheLookupsAndSkipsTheCall) {
    jobject banner = java().newObject("BannerNoSetVisible");
    ASSERT_NE(banner, nullptr) << java().lastError();
    // A false result does not empty the bridge: methods found before the failed lookup stay
    // usable, and the rest are skipped one by one when called. The calls below therefore depend on
    // the order in which init() looks the methods up.
    EXPECT_FALSE(BannerAdsJNI::getInstance()->init(env(), banner));
    // Exactly one line is expected, because the lookups end at the first miss and do not report
    // the later methods.
    EXPECT_EQ(jniErrors(), std::vector<std::string>{"JNI get Java method setVisible Failed!"});
    BannerAdsJNI::getInstance()->preload();  // found before the missing one
    BannerAdsJNI::getInstance()->setVisible(true);
    BannerAdsJNI::getInstance()->remove();  // after it: never looked up
    EXPECT_EQ(java().calls(), Calls{"BannerNoSetVisible.preload()@main"});

    // Drops the banner's line so that the next comparison sees the interstitial's alone.
    engine::platform::clearAndroidLog();
    // JNI finds a method by its name and full signature, return type included, so a show() with a
    // different return type is as good as absent.
    jobject interstitial = java().newObject("InterstitialShowVoid");
    ASSERT_NE(interstitial, nullptr) << java().lastError();
    EXPECT_FALSE(InterstitialAdsJNI::getInstance()->init(env(), interstitial));
    EXPECT_EQ(jniErrors(), std::vector<std::string>{"JNI get Java method show Failed!"});
    EXPECT_FALSE(InterstitialAdsJNI::getInstance()->show());
}

TEST_F(AdBridges, ANullObjectIsRefusedWithTheClassLine) {
    // With no object there is no class to search, so the line names the class and not a method.
    EXPECT_FALSE(RewardedAdsJNI::getInstance()->init(env(), nullptr));
    EXPECT_EQ(jniErrors(), std::vector<std::string>{"initial JNI RewardedAds class Failed!"});
}

TEST_F(AdBridges, AJavaExceptionIsLoggedClearedAndCountsAsFailure) {
    ASSERT_TRUE(java().registerClass("InterstitialAdsJni"));
    java().answer("InterstitialAdsJni.show", true);
    java().throwFrom("InterstitialAdsJni.show");
    EXPECT_FALSE(InterstitialAdsJNI::getInstance()->show());
    EXPECT_EQ(jniErrors(), std::vector<std::string>{"show threw a Java exception"});
}

TEST_F(AdBridges, ASecondRegistrationReplacesTheFirst) {
    ASSERT_TRUE(java().registerClass("CrosspromoAdsJni"));
    ASSERT_TRUE(java().registerClass("CrosspromoAdsJni"));
    java().answer("CrosspromoAdsJni.show", true);
    EXPECT_TRUE(CrosspromoAdsJNI::getInstance()->show());
    // One entry for one show() proves that the call goes to a single object and is not repeated
    // for both registrations.
    EXPECT_EQ(java().calls(), Calls{"CrosspromoAdsJni.show()@main"});
}

TEST_F(AdBridges, EventsFromJavaThreadsAreHandledOnTheMainThreadAtTheNextFrameInOrder) {
    ASSERT_TRUE(java().registerClass("InterstitialAdsJni"));
    ASSERT_TRUE(
        java().fire("InterstitialAdsJni", "nativeOnInterstitialExpanded", {}, ThreadMode::JavaThread));
    // The text mixes a two-byte and a four-byte UTF-8 character. Java holds the second as a
    // surrogate pair, so the bridge must convert it properly for the bytes to come back equal.
    ASSERT_TRUE(java().fire("InterstitialAdsJni", "nativeOnInterstitialFailed",
                            {"caf\xC3\xA9 \xF0\x9F\x98\x80"}, ThreadMode::JavaThread));
    // Both events have been fired by now, yet neither the manager's state nor the delegate may
    // change before the main thread runs its queue.
    EXPECT_FALSE(AdsManager::getInstance()->isFullScreenShowing());
    EXPECT_TRUE(recorder.events.empty());
    // The result is the number of queued tasks run, one for each event.
    EXPECT_EQ(mainThread().runPending(), 2);
    // The failure handled after the expansion does not end the full-screen state.
    EXPECT_TRUE(AdsManager::getInstance()->isFullScreenShowing());
    EXPECT_EQ(recorder.events,
              (std::vector<std::string>{"expanded 2722", "failed caf\xC3\xA9 \xF0\x9F\x98\x80 2722"}));
}

TEST_F(AdBridges, AnEventFiredInsideAJavaCallOnTheMainThreadActsBeforeTheCallReturns) {
    ASSERT_TRUE(java().registerClass("CrosspromoAdsJni"));
    java().answer("CrosspromoAdsJni.show", true);
    // The hook fires on the thread that is inside show(), here the main thread, so the event is
    // handled at once. Full screen is already reported afterwards with no runPending() in between,
    // unlike for events from other threads.
    ASSERT_TRUE(java().hookFire("CrosspromoAdsJni.show", "CrosspromoAdsJni", "nativeOnCrosspromoExpanded"));
    EXPECT_TRUE(AdsManager::getInstance()->showAds(kTypeCrosspromoAds));
    EXPECT_TRUE(AdsManager::getInstance()->isFullScreenShowing());
}

TEST_F(AdBridges, ACallFromANewNativeThreadAttachesItAsNativeThread) {
    ASSERT_TRUE(java().registerClass("RewardedAdsJni"));
    // The VM does not know a plain std::thread, so the bridge has to attach it before calling. The
    // call stays on that thread and is not handed to the main one; the join makes sure it is
    // recorded before the list is read.
    std::thread([] { RewardedAdsJNI::getInstance()->preload(); }).join();
    EXPECT_EQ(java().calls(), Calls{"RewardedAdsJni.preload()@NativeThread"});
}
