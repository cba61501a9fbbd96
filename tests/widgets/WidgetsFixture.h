#pragma once
// Shared fixture of the widget tests: the headless harness on a 960 x 640
// view, the generated placeholder assets behind the game's search paths, the
// screen fit at its launch values, and a running scene to put widgets in.

#include <gtest/gtest.h>

#include "app/WBVisibleFit.h"
#include "engine/io/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"

class WidgetsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::HarnessOptions options;
        options.frameSize = {960, 640};
        options.designSize = {960, 640};
        h.start(options);
        engine::FileUtils& files = engine::FileUtils::getInstance();
        files.setAssetRoot(KG_ASSET_ROOT);
        files.setSearchPaths({"juice", "home", "juice/image", "juice/studio", "juice/sound", "velaUI"});
        visibleFit::WBVisibleFit::getRealDesignSize() = engine::Size(1136, 768);
        visibleFit::WBVisibleFit::getOffset() = engine::Size(0, 0);
    }
    void TearDown() override {
        h.start();
        engine::TextureCache::getInstance().removeAll();
        engine::FileUtils::getInstance().resetForTests();
        visibleFit::WBVisibleFit::getOffset() = engine::Size(0, 0);
    }
    /// A new scene, running after one frame.
    engine::Scene* runScene() {
        engine::Scene* scene = engine::Scene::create();
        engine::Director::instance().runScene(scene);
        h.step();
        return scene;
    }

    static void expectNear(const engine::Vec2& got, const engine::Vec2& want) {
        EXPECT_NEAR(got.x, want.x, 1e-3);
        EXPECT_NEAR(got.y, want.y, 1e-3);
    }

    engine::Harness h;
};
