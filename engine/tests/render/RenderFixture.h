#pragma once
// Small pictures for the render tests: textures from straight colours,
// counting over read-back images, and a running scene on the manual clock.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"

namespace rendertest {

inline engine::Texture* textureOf(const std::vector<engine::Color4>& straight, int w, int h) {
    std::vector<uint8_t> bytes;
    for (const engine::Color4& c : straight) bytes.insert(bytes.end(), {c.r, c.g, c.b, c.a});
    return engine::Texture::fromImage(engine::Image::fromRaw(bytes.data(), bytes.size(), w, h));
}

/// The pixels of an image for which pred holds.
inline int countPixels(const engine::Image& image, const std::function<bool(const engine::Color4&)>& pred) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += pred(image.pixel(x, y));
    return n;
}

/// One row of an image as '#' (opaque), '.' (transparent) or '?' (anything else).
inline std::string rowPattern(const engine::Image& image, int y) {
    std::string s;
    for (int x = 0; x < image.width(); ++x) {
        const uint8_t a = image.pixel(x, y).a;
        s += a == 255 ? '#' : a == 0 ? '.' : '?';
    }
    return s;
}

/// A fresh, empty temporary folder of this test alone (tests run in parallel
/// processes).
inline std::filesystem::path freshTempDir() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() /
        (std::string("kg_") + info->test_suite_name() + "_" + info->name() + "_" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

/// A harness (60 frames a second) with an empty scene running.
class StageTest : public ::testing::Test {
  protected:
    void SetUp() override {
        scene_ = engine::Scene::create();
        engine::Director::instance().runScene(scene_);
        h_.step();
    }

    engine::Harness h_;
    engine::Scene* scene_ = nullptr;
};

}  // namespace rendertest
