// The ad calls the shell makes, seen from a Java side without a JVM: every
// ad preloaded at launch, the banner removed each time the home screen is
// built and shown when play is pressed.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FakeAdsJava.h"
#include "app/AppDelegate.h"
#include "app/HomeScene.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/testing/Harness.h"
#include "services/AdLoadingLayerBase.h"
#include "services/android/AdsManager.h"

namespace {

using Calls = std::vector<std::string>;

class HomeAds : public ::testing::Test {
  protected:
    void SetUp() override {
        AdsManager::getInstance()->resetForTests();
        engine::FileUtils::getInstance().setAssetRoot(KG_ASSET_ROOT);
        engine::FileUtils::getInstance().setSearchPaths(AppDelegate::searchPaths());
        java.registerAll();
        java.calls();
    }
    void TearDown() override {
        AdLoadingLayerBase::loadingDoneCallback = nullptr;
        h.start();
        engine::FileUtils::getInstance().resetForTests();
    }
    static int count(const Calls& calls, const std::string& call) {
        int n = 0;
        for (const std::string& c : calls) n += c == call;
        return n;
    }

    engine::Harness h;
    FakeAdsJava java;
};

TEST_F(HomeAds, LaunchPreloadsEveryAdWithoutShowingTheBanner) {
    AdsManager::getInstance()->preloadAllAds();  // what the launch calls first
    const Calls calls = java.calls();
    for (const char* kind : {"Banner", "Rect", "Interstitial", "Crosspromo", "Rewarded"})
        EXPECT_EQ(count(calls, std::string(kind) + ".preload()"), 1) << kind;
    EXPECT_EQ(count(calls, "Banner.setAutoShow(false)"), 1);
    EXPECT_EQ(count(calls, "Banner.show()"), 0);
}

TEST_F(HomeAds, EveryHomeScreenRemovesTheBannerAndPlayShowsIt) {
    for (int build = 1; build <= 2; ++build) {
        ASSERT_NE(HomeScene::createScene(), nullptr);
        EXPECT_EQ(count(java.calls(), "Banner.remove()"), 1) << "build " << build;
    }
    engine::Director::instance().runScene(HomeScene::createScene());
    h.step();
    h.advance(0.7);
    java.calls();
    h.tapNode(engine::Harness::find("btn_play"));
    const Calls calls = java.calls();
    EXPECT_EQ(count(calls, "Banner.show()"), 1);
    EXPECT_EQ(count(calls, "Banner.remove()"), 0);
}

}  // namespace
