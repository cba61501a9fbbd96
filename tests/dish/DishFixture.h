#pragma once
// Fixture of the dish tests: the headless harness over the generated
// placeholder assets with the game's search paths, a temporary writable
// folder, the recording audio backend, the screen fit at its launch values
// and no pending loading-screen task.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../TestFolder.h"
#include "JniTestReset.h"
#include "app/AppDelegate.h"
#include "app/WBVisibleFit.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/io/FileUtils.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"
#include "services/AdLoadingLayerBase.h"
#include "services/android/AdsManager.h"

class DishTest : public ::testing::Test {
  protected:
    void SetUp() override {
        root_ = std::filesystem::temp_directory_path() / testFolderName("dish");
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
        engine::FileUtils& files = engine::FileUtils::getInstance();
        files.setAssetRoot(KG_ASSET_ROOT);
        files.setSearchPaths(AppDelegate::searchPaths());
        files.setWritablePath((root_ / "writable").string());
        engine::AudioEngine::getInstance().setBackend(
            std::make_unique<engine::RecordingAudioBackend>(engine::RecordingAudioBackend::kEveryCall));
        engine::AudioEngine::getInstance().resetForTests();
        visibleFit::WBVisibleFit::getRealDesignSize() = engine::Size(1136, 768);
        visibleFit::WBVisibleFit::getOffset() = engine::Size(0, 0);
        AdLoadingLayerBase::loadingDoneCallback = nullptr;
        resetAdsManagerForTests();
    }
    void TearDown() override {
        h.start();
        AdLoadingLayerBase::loadingDoneCallback = nullptr;
        engine::TextureCache::getInstance().removeAll();
        engine::AudioEngine::getInstance().resetForTests();
        engine::FileUtils::getInstance().resetForTests();
        std::filesystem::remove_all(root_);
    }

    /// The effects played so far, in order.
    static std::vector<std::string> effects() {
        auto& backend =
            static_cast<engine::RecordingAudioBackend&>(engine::AudioEngine::getInstance().backend());
        std::vector<std::string> names;
        for (const auto& call : backend.calls())
            if (call.operation == "playEffect") names.push_back(call.name);
        return names;
    }
    /// The colour the running scene shows at a world point (the 1136 x 768 area).
    static engine::Color4 shownAt(const engine::Vec2& point) {
        engine::Image* frame =
            engine::FrameRenderer::capture(engine::Director::instance().getRunningScene(), 1136, 768);
        if (!frame) {
            ADD_FAILURE() << "no running scene to look at";
            return engine::Color4();
        }
        const engine::Color4 seen = frame->pixel(int(point.x), int(768 - point.y));
        frame->release();
        return seen;
    }
    static int effectCount(const std::string& name) {
        int n = 0;
        for (const std::string& e : effects()) n += e == name;
        return n;
    }
    /// A new scene holding the layer, entered and past its transition.
    engine::Scene* sceneOf(engine::Node* layer) {
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(layer);
        return scene;
    }
    void run(engine::Node* layer) {
        engine::Director::instance().runScene(sceneOf(layer));
        h.step(2);
    }

    engine::Harness h;
    std::filesystem::path root_;
};
