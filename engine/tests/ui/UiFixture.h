#pragma once
// A running scene on the harness over a temporary asset folder, with helpers
// to write layout files and pictures and to record widget phases.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/io/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"
#include "engine/ui/ArmatureData.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

class UiTest : public ::testing::Test {
  protected:
    void SetUp() override {
        static int counter = 0;
        dir_ = std::filesystem::temp_directory_path() /
               ("ui-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        std::filesystem::create_directories(dir_);
        FileUtils::getInstance().setAssetRoot(dir_.string());
        LayoutLoader::clearCache();
        ArmatureData::clear();
        scene = Scene::create();
        Director::instance().runScene(scene);
        h.step();
    }
    void TearDown() override {
        Director::instance().resetForTests();
        Harness::drainPool();
        FileUtils::getInstance().resetForTests();
        std::filesystem::remove_all(dir_);
    }

    void writeFile(const std::string& name, const std::string& text) {
        std::filesystem::path p = dir_ / name;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
    }
    /// Full path of a name under the temporary folder.
    std::string fullPath(const std::string& name) const { return (dir_ / name).string(); }
    /// A w × h opaque PNG.
    void writePng(const std::string& name, int w, int hgt) {
        std::filesystem::create_directories((dir_ / name).parent_path());
        Image* img = Image::newWithPixels(w, hgt, PictureBytes(size_t(w) * hgt * 4, 200), false, true);
        ASSERT_NE(img, nullptr);
        EXPECT_TRUE(img->save((dir_ / name).string(), true));
        img->release();
    }
    /// A layout file: the given nodes inside <layout>, then the timeline text.
    void writeLayout(const std::string& name, const std::string& body) {
        writeFile(name, "<layout version=\"1\">" + body + "</layout>");
    }

    /// Records "tag:PHASE" for the widget's touch phases.
    void record(Widget* w, const std::string& tag) {
        w->setTouchCallback([this, tag](Ref*, TouchPhase p) {
            static const char* names[] = {"BEGAN", "MOVED", "ENDED", "CANCELED"};
            calls.push_back(tag + ":" + names[int(p)]);
        });
    }
    std::vector<std::string> take() {
        std::vector<std::string> out;
        out.swap(calls);
        return out;
    }
    using Calls = std::vector<std::string>;

    Harness h;
    Scene* scene = nullptr;
    std::vector<std::string> calls;

  private:
    std::filesystem::path dir_;
};

}  // namespace engine::ui
