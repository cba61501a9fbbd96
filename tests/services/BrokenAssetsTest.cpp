// The services' screens over broken assets: each made without one of the
// files it opens gives null or a screen that runs, and leaves the engine as
// it was.

#include <gtest/gtest.h>

#include "../BrokenAssets.h"
#include "JniTestReset.h"
#include "engine/testing/Harness.h"
#include "services/AdsLoadingLayer.h"
#include "services/MoregameBtn.h"

namespace {

class ServicesBrokenAssets : public ::testing::Test {
  protected:
    void SetUp() override { resetJniBridgesForTests(); }
    void TearDown() override { resetJniBridgesForTests(); }
    engine::Harness h;
    BrokenAssets assets;
};

TEST_F(ServicesBrokenAssets, LoadingScreenAndMoreGamesButton) {
    assets.sweep(
        "AdsLoadingLayer", [] { return AdsLoadingLayer::create(); }, h);
    assets.sweep(
        "MoregameBtn", [] { return MoregameBtn::create(); }, h);
}

}  // namespace
