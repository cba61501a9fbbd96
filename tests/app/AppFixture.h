#pragma once
// Shared fixture of the shell tests: the headless harness, a temporary asset
// root and writable folder, a fresh settings store, the recording audio
// backend, and the screen fit back at its launch values.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "app/WBVisibleFit.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Settings.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"

class AppTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = std::filesystem::temp_directory_path() /
                ("app-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_ / "assets");
        engine::FileUtils& files = engine::FileUtils::getInstance();
        files.setAssetRoot((root_ / "assets").string());
        files.setWritablePath((root_ / "writable").string());
        engine::Settings::getInstance().reloadFromDisk();
        engine::AudioEngine::getInstance().setBackend(std::make_unique<engine::RecordingAudioBackend>());
        engine::AudioEngine::getInstance().resetForTests();
        visibleFit::WBVisibleFit::getRealDesignSize() = engine::Size(1136, 768);
        visibleFit::WBVisibleFit::getOffset() = engine::Size(0, 0);
    }
    void TearDown() override {
        h.start();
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
