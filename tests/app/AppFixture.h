#pragma once
// Shared fixture of the shell tests: the headless harness, a temporary asset
// root and writable folder, a fresh settings store, the recording audio
// backend, and the screen fit back at its launch values.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "../TestFolder.h"
#include "app/WBVisibleFit.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Settings.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"

class AppTest : public ::testing::Test {
  protected:
    void SetUp() override {
        root_ = std::filesystem::temp_directory_path() / testFolderName("app");
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_ / "assets");
        engine::FileUtils& files = engine::FileUtils::getInstance();
        files.setAssetRoot((root_ / "assets").string());
        files.setWritablePath((root_ / "writable").string());
        engine::Settings::getInstance().reloadFromDisk();
        engine::AudioEngine::getInstance().setBackend(
            std::make_unique<engine::RecordingAudioBackend>(engine::RecordingAudioBackend::kEveryCall));
        engine::AudioEngine::getInstance().resetForTests();
        visibleFit::WBVisibleFit::getRealDesignSize() = engine::Size(1136, 768);
        visibleFit::WBVisibleFit::getOffset() = engine::Size(0, 0);
    }
    void TearDown() override {
        h.start();
        engine::TextureCache::getInstance().removeAll();
        engine::AudioEngine::getInstance().resetForTests();
        engine::FileUtils::getInstance().resetForTests();
        engine::Settings::getInstance().reloadFromDisk();
        std::filesystem::remove_all(root_);
    }

    /// Writes an asset file under the temporary asset root.
    void writeAsset(const std::string& name, const std::string& text) {
        const std::filesystem::path path = root_ / "assets" / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }
    /// A 4 x 4 PNG under the temporary asset root.
    void writePicture(const std::string& name) {
        const std::vector<uint8_t> pixels(4 * 4 * 4, 200);
        engine::Image* image = engine::Image::fromRaw(pixels.data(), pixels.size(), 4, 4);
        ASSERT_TRUE(image && image->save((root_ / "assets" / name).string(), true));
    }
    /// The two dialog layouts: "in" frames 0-12, "out" frames 20-32 (0.2 s each).
    /// The question has a third button that is neither yes nor no; the
    /// message's button is named by `okButton`.
    void writeDialogLayouts(const std::string& okButton = "btn_ok") {
        const std::string timeline =
            "<timeline duration=\"40\" fps=\"60\"><animation name=\"in\" start=\"0\" end=\"12\"/>"
            "<animation name=\"out\" start=\"20\" end=\"32\"/></timeline>";
        writeAsset("velaUI/pop_up.csb",
                   "<layout version=\"1\"><node kind=\"Node\" name=\"root\">"
                   "<node kind=\"Text\" name=\"pop_Text\" x=\"480\" y=\"400\" text=\"?\"/>" +
                       button("btn_yes", 380, 200) + button("btn_no", 580, 200) +
                       button("btn_later", 480, 100) + "</node>" + timeline + "</layout>");
        writeAsset("velaUI/pop_ok.csb",
                   "<layout version=\"1\"><node kind=\"Node\" name=\"root\">"
                   "<node kind=\"Node\" name=\"panel\"><node kind=\"Text\" name=\"pop_Text\" x=\"480\" "
                   "y=\"400\"/></node>" +
                       button(okButton, 480, 200) + "</node>" + timeline + "</layout>");
    }
    /// A layout button without pictures, 80 x 60 around (x, y).
    static std::string button(const std::string& name, int x, int y) {
        return "<node kind=\"Button\" name=\"" + name + "\" x=\"" + std::to_string(x) + "\" y=\"" +
               std::to_string(y) + "\" width=\"80\" height=\"60\"/>";
    }
    static engine::RecordingAudioBackend& sounds() {
        return static_cast<engine::RecordingAudioBackend&>(engine::AudioEngine::getInstance().backend());
    }
    /// A new scene, running after one frame.
    engine::Scene* runScene() {
        engine::Scene* scene = engine::Scene::create();
        engine::Director::instance().runScene(scene);
        h.step();
        return scene;
    }

    engine::Harness h;
    std::filesystem::path root_;
};
