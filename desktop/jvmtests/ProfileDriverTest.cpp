// The desktop profile against the real stand-ins in a JVM: an interstitial
// the game shows expands and, a second later, closes through the bridge.

#include <gtest/gtest.h>

#include "JvmTest.h"
#include "ProfileDriver.h"
#include "services/android/InterstitialAds.h"

using javaside::JvmTest;

namespace {

// Keeps the callbacks in order of arrival, so one comparison checks names, order and count.
struct Recorder : InterstitialAdsDelegate {
    std::vector<std::string> events;
    void onInterstitialExpanded() override { events.push_back("expanded"); }
    void onInterstitialCollapsed() override { events.push_back("collapsed"); }
};

}  // namespace

TEST_F(JvmTest, AShownInterstitialExpandsThenClosesASecondLater) {
    ASSERT_TRUE(java().registerClass("InterstitialAdsJni")) << java().lastError();
    desktop::ProfileDriver driver(java());
    ASSERT_TRUE(driver.applyAnswers("/tmp/album")) << java().lastError();
    Recorder recorder;
    InterstitialAds* ads = InterstitialAds::getInstance();
    ads->_delegate = &recorder;

    EXPECT_TRUE(ads->show()) << "the profile answers that an ad shows";
    // This tick reads the show call, so the one-second delay counts from 5.0.
    driver.tick(5.0);
    mainThread().runPending();
    EXPECT_EQ(recorder.events, std::vector<std::string>{"expanded"});
    driver.tick(5.5);
    mainThread().runPending();
    EXPECT_EQ(recorder.events, std::vector<std::string>{"expanded"});
    // 6.0 is exactly 5.0 + 1, so the closing must be due at the full second, not just after it.
    driver.tick(6.0);
    mainThread().runPending();
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"expanded", "collapsed"}));
    // The ads object outlives recorder, a local, so it must not keep the pointer.
    ads->_delegate = nullptr;
}
