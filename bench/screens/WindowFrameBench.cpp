// One frame of the desktop window on each of the game's screens, as the window
// draws it: the frame's update, the render of the scene and the read into the
// window's texture buffer, with the game started on a view of the frame's size
// (its screen fit: at 1024×768 the design points are pixels, at the tablet
// sizes every picture is drawn scaled). Frame sizes: the window's default,
// 2436×1125 and 2732×2048. Goals (goal_ms): within a 60 Hz slot at 1024×768
// (16.7 ms), 5 ms at 2436×1125 and 8 ms at 2732×2048, on one core. Beside each
// figure, memcpy_ms: one copy of the frame's bytes timed in the same run, the
// floor no frame goes under.

#include <benchmark/benchmark.h>

#include <functional>

#include "../FrameMemcpy.h"
#include "GameWorld.h"
#include "app/LoadingLayer.h"
#include "engine/scene/Scene.h"
#include "juice/JuiceDecoration.h"
#include "recipes/ChooseStep.h"
#include "recipes/EggDecoration.h"
#include "recipes/PancakeDecoration.h"
#include "recipes/PancakeStep1.h"
#include "recipes/PancakeStep2.h"
#include "recipes/PancakeStep3.h"

using namespace benchgame;

namespace {

double goalMs(int width) {
    return width >= 2732 ? 8 : width >= 2436 ? 5 : 16.7;
}

// `bringUp` makes the screen run (false: it could not be built).
void windowFrames(benchmark::State& state, const std::function<bool(GameWorld&)>& bringUp) {
    const int width = int(state.range(0)), height = int(state.range(1));
    GameWorld world(engine::Size(float(width), float(height)), true);
    if (!bringUp(world)) return state.SkipWithError("the screen could not be built");
    world.h.advance(1.5);  // past the screen's entrance
    for (auto _ : state) world.windowFrame();
    state.counters["goal_ms"] = goalMs(width);
    state.counters["memcpy_ms"] = frameMemcpyMs(world.target());
}

template <engine::Scene* (*kCreate)()>
bool scene(GameWorld& world) {
    world.run(kCreate());
    return true;
}

template <class Screen>
bool decorated(GameWorld& world, std::initializer_list<int> tabs, int picks) {
    world.run(Screen::createScene());
    placePieces(world, tabs, picks);
    return decorationScreen() != nullptr;
}

void sizes(benchmark::internal::Benchmark* b) {
    b->ArgNames({"w", "h"})->Args({1024, 768})->Args({2436, 1125})->Args({2732, 2048});
    b->Unit(benchmark::kMillisecond);
}

void BM_WindowFrameHome(benchmark::State& state) {
    windowFrames(state, scene<LoadingLayer::createHomeScene>);
}
BENCHMARK(BM_WindowFrameHome)->Apply(sizes);

void BM_WindowFrameRecipeChoice(benchmark::State& state) {
    windowFrames(state, scene<ChooseStep::createScene>);
}
BENCHMARK(BM_WindowFrameRecipeChoice)->Apply(sizes);

void BM_WindowFrameBatter(benchmark::State& state) {
    windowFrames(state, scene<PancakeStep1::createScene>);
}
BENCHMARK(BM_WindowFrameBatter)->Apply(sizes);

void BM_WindowFrameFlour(benchmark::State& state) {
    windowFrames(state, scene<PancakeStep2::createScene>);
}
BENCHMARK(BM_WindowFrameFlour)->Apply(sizes);

void BM_WindowFrameFrying(benchmark::State& state) {
    windowFrames(state, scene<PancakeStep3::createScene>);
}
BENCHMARK(BM_WindowFrameFrying)->Apply(sizes);

// The pancake with 30 pieces, the egg with 30, the juice glass with its four slots filled.
void BM_WindowFramePancakeDecoration(benchmark::State& state) {
    windowFrames(state, [](GameWorld& world) { return decoratedPancake(world) != nullptr; });
}
BENCHMARK(BM_WindowFramePancakeDecoration)->Apply(sizes);

void BM_WindowFrameEggDecoration(benchmark::State& state) {
    EggDecoration::egg_Plate = EggDecoration::kStartPlate;
    windowFrames(state, [](GameWorld& world) { return decorated<EggDecoration>(world, {0, 1, 2}, 30); });
}
BENCHMARK(BM_WindowFrameEggDecoration)->Apply(sizes);

void BM_WindowFrameJuiceDecoration(benchmark::State& state) {
    windowFrames(state, [](GameWorld& world) { return decorated<JuiceDecoration>(world, {0, 1, 2, 3}, 4); });
}
BENCHMARK(BM_WindowFrameJuiceDecoration)->Apply(sizes);

void BM_WindowFrameFinalTable(benchmark::State& state) {
    windowFrames(state, showFinalTable);
}
BENCHMARK(BM_WindowFrameFinalTable)->Apply(sizes);

void BM_WindowFrameJuicerRepair(benchmark::State& state) {
    windowFrames(state, showJuicerRepair);
}
BENCHMARK(BM_WindowFrameJuicerRepair)->Apply(sizes);

}  // namespace
