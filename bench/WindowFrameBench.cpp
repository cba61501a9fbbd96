// One frame of the desktop window on the game's screens at the window's
// default size (1024 x 768): the frame's update, the render of the scene and
// the read into the window's texture buffer, as the window does it. Goal: the
// heaviest screen within a 60 Hz frame (≤ 16.7 ms), so the window keeps 60
// frames a second.

#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

#include "app/AppDelegate.h"
#include "engine/io/FileUtils.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/RenderTarget.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"
#include "recipes/PancakeDecoration.h"
#include "recipes/PancakeStep1.h"
#include "recipes/PancakeStep2.h"
#include "recipes/PancakeStep3.h"

using namespace engine;

namespace {

constexpr int kW = 1024, kH = 768;

void windowFrames(benchmark::State& state, const std::function<Scene*()>& makeScene) {
    HarnessOptions options;
    options.frameSize = Size(kW, kH);
    Harness h(options);
    FileUtils::getInstance().setAssetRoot(KG_ASSET_ROOT);
    AppDelegate app;
    if (!h.launch()) {
        state.SkipWithError("the game did not launch");
        return;
    }
    Director& director = Director::instance();
    director.replaceScene(makeScene());
    h.advance(2.0);  // past the screen's entrance

    RenderTarget frame;
    frame.create(kW, kH);
    std::vector<uint8_t> texture(size_t(kW) * kH * 4);
    director.setRenderHook([&](Scene* running) {
        FrameRenderer::captureInto(running, frame);
        frame.readPixels(texture.data(), size_t(kW) * 4);
    });
    for (auto _ : state) {
        h.step();
        benchmark::DoNotOptimize(texture.data());
    }
    director.setRenderHook(nullptr);
}

void BM_WindowFrameBatter(benchmark::State& state) {
    windowFrames(state, PancakeStep1::createScene);
}
BENCHMARK(BM_WindowFrameBatter)->Unit(benchmark::kMillisecond);

void BM_WindowFrameFlour(benchmark::State& state) {
    windowFrames(state, PancakeStep2::createScene);
}
BENCHMARK(BM_WindowFrameFlour)->Unit(benchmark::kMillisecond);

void BM_WindowFrameFrying(benchmark::State& state) {
    windowFrames(state, PancakeStep3::createScene);
}
BENCHMARK(BM_WindowFrameFrying)->Unit(benchmark::kMillisecond);

void BM_WindowFrameDecoration(benchmark::State& state) {
    windowFrames(state, PancakeDecoration::createScene);
}
BENCHMARK(BM_WindowFrameDecoration)->Unit(benchmark::kMillisecond);

}  // namespace
