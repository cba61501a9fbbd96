#pragma once
// Shared fixture of the widget tests: the headless harness on a 960 x 640
// view, the generated placeholder assets behind the game's search paths, the
// screen fit at its launch values, and a running scene to put widgets in.

#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/WBVisibleFit.h"
#include "engine/io/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"

/// A 200 x 200 opaque white picture with rounded corners (radius 40), by
/// absolute path, removed at exit: a solid shape to paint on, fill and measure.
inline const std::string& solidRoundedPicture() {
    struct File {
        std::string path;
        File() {
            const int size = 200, radius = 40;
            std::vector<uint8_t> rgba(size_t(size) * size * 4, 0);
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < size; ++x) {
                    const int dx = std::max({radius - x, x - (size - 1 - radius), 0});
                    const int dy = std::max({radius - y, y - (size - 1 - radius), 0});
                    if (dx * dx + dy * dy <= radius * radius)
                        std::fill_n(&rgba[(size_t(y) * size + x) * 4], 4, uint8_t(255));
                }
            path = (std::filesystem::temp_directory_path() /
                    ("widgets-solid-" + std::to_string(::getpid()) + ".png"))
                       .string();
            if (engine::Image* image = engine::Image::fromRaw(rgba.data(), rgba.size(), size, size))
                image->save(path, true);  // autoreleased
        }
        ~File() { std::filesystem::remove(path); }
    };
    static const File file;
    return file.path;
}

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
