// The ad service: the full-screen count, what reaches the listener and in
// which order, and the answers without a Java side.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "JniTestReset.h"
#include "services/android/AdsManager.h"
#include "services/android/BannerAdsJNI.h"
#include "services/android/CrosspromoAdsJNI.h"
#include "services/android/InterstitialAdsJNI.h"
#include "services/android/NativeBannerAdsJNI.h"
#include "services/android/RectAdsJNI.h"
#include "services/android/RewardedAdsJNI.h"

namespace {

using Log = std::vector<std::string>;

// Sends events into the per-unit JNI singletons and checks what AdsManager passes on and counts.
// This delegate and the fixture's callbacks write to one shared log, so the order between the two
// receivers can be compared as plain strings. The manager is a singleton, so its state has to be
// reset around each test, and the fixture attaches its receivers only after that reset.
struct Recorder : AdsManagerDelegate {
    Log* log;
    explicit Recorder(Log* l) : log(l) {}
    void onAdsLoaded(ADS_TYPE t) override { log->push_back("delegate loaded " + std::to_string(t)); }
    void onAdsLoadFailed(std::string e, ADS_TYPE t) override {
        log->push_back("delegate failed " + e + " " + std::to_string(t));
    }
    void onAdsClicked(ADS_TYPE t) override { log->push_back("delegate clicked " + std::to_string(t)); }
    void onAdsExpanded(ADS_TYPE t) override { log->push_back("delegate expanded " + std::to_string(t)); }
    void onAdsCollapsed(ADS_TYPE t) override { log->push_back("delegate collapsed " + std::to_string(t)); }
    void onAdsRewarded(std::string item, int amount, bool done) override {
        log->push_back("delegate rewarded " + item + " " + std::to_string(amount) + (done ? " yes" : " no"));
    }
};

class AdService : public ::testing::Test {
  protected:
    void SetUp() override {
        resetAdsManagerForTests();
        ads->_delegate = &recorder;
        ads->_expandedCallback = [this](ADS_TYPE t) {
            log.push_back("callback expanded " + std::to_string(t));
        };
        ads->_loadFailedCallback = [this](std::string e, ADS_TYPE t) {
            log.push_back("callback failed " + e + " " + std::to_string(t));
        };
        // The flag is left out here, so the callback's line reads "coins 5" while the delegate's
        // ends in "yes".
        ads->_rewardedCallback = [this](std::string item, int amount, bool) {
            log.push_back("callback rewarded " + item + " " + std::to_string(amount));
        };
    }
    // The manager outlives the fixture but holds a pointer to recorder and lambdas that capture
    // this, so they must be detached before the fixture is destroyed.
    void TearDown() override { resetAdsManagerForTests(); }

    AdsManager* ads = AdsManager::getInstance();
    Log log;
    // Takes the address of log, so it must be the same list that the callbacks append to.
    Recorder recorder{&log};
};

TEST_F(AdService, CountsFullScreenAdsOnScreenAndNeverGoesBelowZero) {
    auto* inter = InterstitialAdsJNI::getInstance();
    auto* cross = CrosspromoAdsJNI::getInstance();
    auto* rewarded = RewardedAdsJNI::getInstance();
    struct Row {
        std::function<void()> event;
        bool showing;
        int count;
    };
    // The rows are one running sequence, not separate cases, so their order matters: the count
    // goes 1, 2, 1, 1, 0, 0, 0, 1. Without the floor at zero, the rewarded close at index 5 would
    // give -1, and the last row's open would then reach 0 at most and report nothing showing.
    const std::vector<Row> rows = {
        {[&] { inter->onInterstitialExpanded(); }, true, 1},
        {[&] { cross->onCrosspromoExpanded(); }, true, 2},
        {[&] { inter->onInterstitialCollapsed(); }, true, 1},
        {[&] { BannerAdsJNI::getInstance()->onBannerExpanded(); }, true, 1},  // banners do not count
        {[&] { cross->onCrosspromoCollapsed(); }, false, 0},
        {[&] { rewarded->onRewardedCollapsed(); }, false, 0},  // a close without an open stays at 0
        {[&] { RectAdsJNI::getInstance()->onRectCollapsed(); }, false, 0},
        {[&] { rewarded->onRewardedExpanded(); }, true, 1},  // so the next ad counts as shown
    };
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        rows[i].event();
        EXPECT_EQ(ads->isFullScreenShowing(), rows[i].showing);
        EXPECT_EQ(ads->fullScreenCount(), rows[i].count);
    }
}

TEST_F(AdService, EachUnitsEventReachesTheCallbackThenTheDelegateTaggedWithItsKind) {
    BannerAdsJNI::getInstance()->onBannerExpanded();
    RectAdsJNI::getInstance()->onRectExpanded();
    InterstitialAdsJNI::getInstance()->onInterstitialFailed("timeout");
    CrosspromoAdsJNI::getInstance()->onCrosspromoExpanded();
    RewardedAdsJNI::getInstance()->onRewarded("coins", 5, true);
    NativeBannerAdsJNI::getInstance()->onNativeExpanded();  // reaches no one
    // The numbers are the ADS_TYPE values themselves: banner 2720, rectangle 2721, interstitial
    // 2722, cross-promotion 2723. Renumbering the enum therefore breaks this test. The reward
    // lines carry no kind because neither receiver is given one.
    EXPECT_EQ(log, (Log{"callback expanded 2720", "delegate expanded 2720", "callback expanded 2721",
                        "delegate expanded 2721", "callback failed timeout 2722",
                        "delegate failed timeout 2722", "callback expanded 2723", "delegate expanded 2723",
                        "callback rewarded coins 5", "delegate rewarded coins 5 yes"}));
}

TEST_F(AdService, WithoutADelegateEventsOnlyCount) {
    // Takes away the delegate and callbacks that SetUp attached; the empty log below confirms that
    // nothing still reaches them.
    resetAdsManagerForTests();
    CrosspromoAdsJNI::getInstance()->onCrosspromoExpanded();
    // A load does not touch the count, which stays at the 1 from the expand before it.
    CrosspromoAdsJNI::getInstance()->onCrosspromoLoaded();
    EXPECT_EQ(ads->fullScreenCount(), 1);
    EXPECT_TRUE(log.empty());
}

TEST_F(AdService, WithoutAJavaSideOnlyTheBannerAndRectangleShowsAnswerTrue) {
    EXPECT_TRUE(ads->showAds(kTypeBannerAds));
    EXPECT_TRUE(ads->showAds(kTypeRectAds));
    EXPECT_FALSE(ads->showAds(kTypeInterstitialAds));
    EXPECT_FALSE(ads->showAds(kTypeCrosspromoAds));
    EXPECT_FALSE(ads->showAds(kTypeRewardedAds));
    // One below the banner's 2720: a value outside the kinds above must be answered with false and
    // not fall into the banner's branch.
    EXPECT_FALSE(ads->showAds(static_cast<ADS_TYPE>(2719)));
    ads->preloadAllAds();  // no Java side: nothing happens, nothing breaks
    ads->removeAds(kTypeCrosspromoAds);
    ads->setVisiable(kTypeRewardedAds, false);
    EXPECT_TRUE(log.empty());
}

}  // namespace
