#pragma once
// Fixture of the recipe tests: the headless harness over the generated
// placeholder assets with the game's search paths, a temporary writable
// folder, a fresh settings store, the recording audio backend, the screen fit
// at its launch values and the shared game state fresh for every test.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "app/AppDelegate.h"
#include "app/WBVisibleFit.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Settings.h"
#include "engine/jni/AndroidLogRecords.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"
#include "recipes/PancakeStep3.h"
#include "services/AdLoadingLayerBase.h"

class RecipeTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = std::filesystem::temp_directory_path() /
                ("recipes-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
        engine::FileUtils& files = engine::FileUtils::getInstance();
        files.setAssetRoot(KG_ASSET_ROOT);
        files.setSearchPaths(AppDelegate::searchPaths());
        files.setWritablePath((root_ / "writable").string());
        engine::Settings::getInstance().reloadFromDisk();
        engine::AudioEngine::getInstance().setBackend(std::make_unique<engine::RecordingAudioBackend>());
        engine::AudioEngine::getInstance().resetForTests();
        visibleFit::WBVisibleFit::getRealDesignSize() = engine::Size(1136, 768);
        visibleFit::WBVisibleFit::getOffset() = engine::Size(0, 0);
        resetGameState();
    }
    void TearDown() override {
        h.start();
        resetGameState();
        engine::TextureCache::getInstance().removeAll();
        engine::AudioEngine::getInstance().resetForTests();
        engine::FileUtils::getInstance().resetForTests();
        engine::Settings::getInstance().reloadFromDisk();
        visibleFit::WBVisibleFit::getOffset() = engine::Size(0, 0);
        std::filesystem::remove_all(root_);
    }
    static void resetGameState() {
        AdLoadingLayerBase::loadingDoneCallback = nullptr;
        PancakeStep3::isplaying = false;
        engine::platform::clearAndroidLog();
    }

    /// Runs the screen's scene and returns the screen after its first frame.
    template <class Step>
    Step* runStep() {
        engine::Director::instance().runScene(Step::createScene());
        h.step();
        auto steps = engine::Harness::findAllOfType<Step>();
        return steps.empty() ? nullptr : steps.front();
    }
    /// The screen of that type on the running scene, or null.
    template <class Step>
    static Step* onScreen() {
        auto steps = engine::Harness::findAllOfType<Step>();
        return steps.empty() ? nullptr : steps.front();
    }
    static engine::RecordingAudioBackend& sounds() {
        return static_cast<engine::RecordingAudioBackend&>(engine::AudioEngine::getInstance().backend());
    }
    /// How often the effect was started.
    static int plays(const std::string& name) {
        int n = 0;
        for (const auto& call : sounds().calls())
            if (call.operation == "playEffect" && call.name == name) ++n;
        return n;
    }
    /// Whether an effect of that name plays now.
    static bool playing(const std::string& name) {
        for (unsigned id : sounds().playingEffects())
            if (sounds().effectName(id) == name) return true;
        return false;
    }
    static bool shows(const engine::Sprite* sprite, const std::string& picture) {
        return sprite && sprite->getTexture() == engine::TextureCache::getInstance().get(picture);
    }
    static engine::Vec2 world(const engine::Node* node) {
        return node->getParent()->convertToWorldSpace(node->getPosition());
    }
    /// Presses the node's centre and drags it to the world point, without lifting.
    void dragOnto(const engine::Node* node, const engine::Vec2& to, int steps = 10) {
        h.drag(engine::Harness::centreOf(node), to, steps, false);
    }

    engine::Harness h;
    std::filesystem::path root_;
};
