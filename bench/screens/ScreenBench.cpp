// The game's own screens over the generated assets, on the manual clock, at
// 1136×768: one frame (update + composite) of each decoration screen bare and
// with pieces placed by touch, named by the pieces they hold (the juice's four
// slots take one piece each; pancake and egg also with a few hundred), of the
// final table and of the juicer repair (goal ≤ 2 ms each); the eat screen's
// eaten-fraction check after a real "temp.png" (≤ 1.5 ms); the "temp.png"
// write itself (≤ 15 ms). Each reports its goal as the counter goal_ms beside
// its time, and the decoration screens the pieces their container gained.

#include <benchmark/benchmark.h>

#include <initializer_list>

#include "GameWorld.h"
#include "dish/DecorationLayer.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/scene/Scene.h"
#include "juice/JuiceDecoration.h"
#include "recipes/EggDecoration.h"
#include "recipes/PancakeDecoration.h"
#include "recipes/PancakeEat.h"
#include "widgets/CheckEatPercent.h"

using namespace benchgame;

namespace {

constexpr double kFrameGoalMs = 2, kEatCheckGoalMs = 1.5, kPictureGoalMs = 15;

void frames(benchmark::State& state, GameWorld& world, double goalMs) {
    for (auto _ : state) world.frame();
    state.counters["goal_ms"] = goalMs;
}

// Every pick adds a piece: `tabs` are those of the screen whose picks do.
template <class Screen>
void decorationFrames(benchmark::State& state, std::initializer_list<int> tabs) {
    GameWorld world;
    world.run(Screen::createScene());
    const int before = containerChildren();
    placePieces(world, tabs, int(state.range(0)));
    state.counters["container_gained"] = containerChildren() - before;
    frames(state, world, kFrameGoalMs);
}

void BM_PancakeDecorationFrame(benchmark::State& state) {
    PancakeDecoration::pan_Plate = PancakeDecoration::kStartPlate;
    decorationFrames<PancakeDecoration>(state, {2, 3});  // candy and fruits
}
BENCHMARK(BM_PancakeDecorationFrame)
    ->ArgName("pieces")
    ->Arg(0)
    ->Arg(30)
    ->Arg(300)
    ->Unit(benchmark::kMillisecond);

void BM_EggDecorationFrame(benchmark::State& state) {
    EggDecoration::egg_Plate = EggDecoration::kStartPlate;
    decorationFrames<EggDecoration>(state, {0, 1, 2});  // meats, fruits and candy
}
BENCHMARK(BM_EggDecorationFrame)->ArgName("pieces")->Arg(0)->Arg(30)->Arg(300)->Unit(benchmark::kMillisecond);

// The glass's umbrella, fruit slice, sticker and straw: one piece a slot,
// on the screen beside the container.
void BM_JuiceDecorationFrame(benchmark::State& state) {
    decorationFrames<JuiceDecoration>(state, {0, 1, 2, 3});
}
BENCHMARK(BM_JuiceDecorationFrame)->ArgName("pieces")->Arg(0)->Arg(4)->Unit(benchmark::kMillisecond);

void writeTempPicture(DecorationLayer* screen) {
    screen->DecorationLayer::onNextClicked(nullptr, engine::ui::TouchPhase::ENDED);
}

void BM_TempPictureWrite(benchmark::State& state) {
    GameWorld world;
    DecorationLayer* screen = decoratedPancake(world);
    if (!screen) return state.SkipWithError("no decoration screen");
    for (auto _ : state) {
        writeTempPicture(screen);
        engine::AutoreleasePool::instance().drain();
    }
    state.counters["goal_ms"] = kPictureGoalMs;
}
BENCHMARK(BM_TempPictureWrite)->Unit(benchmark::kMillisecond);

void BM_EatCheck(benchmark::State& state) {
    GameWorld world;
    DecorationLayer* screen = decoratedPancake(world);
    if (!screen) return state.SkipWithError("no decoration screen");
    writeTempPicture(screen);
    PancakeEat* eat =
        PancakeEat::create(PancakeDecoration::kStartBackground, PancakeDecoration::kCover,
                           PancakeDecoration::kStartPlate, PancakeDecoration::kStartTablecloth, "");
    if (!eat) return state.SkipWithError("no eat screen");
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(eat);
    world.run(scene);
    CheckEatPercent* checker = eat->getEatChecker();
    if (!checker) return state.SkipWithError("no eat check");
    checker->checkSchedle(0);  // the baseline
    for (auto _ : state) {
        checker->checkSchedle(CheckEatPercent::kInterval);
        engine::AutoreleasePool::instance().drain();
    }
    state.counters["goal_ms"] = kEatCheckGoalMs;
    state.counters["food_px"] = checker->getBaseCount();
}
BENCHMARK(BM_EatCheck)->Unit(benchmark::kMillisecond);

void BM_FinalTableFrame(benchmark::State& state) {
    GameWorld world;
    if (!showFinalTable(world)) return state.SkipWithError("no final table");
    frames(state, world, kFrameGoalMs);
}
BENCHMARK(BM_FinalTableFrame)->Unit(benchmark::kMillisecond);

void BM_JuicerRepairFrame(benchmark::State& state) {
    GameWorld world;
    if (!showJuicerRepair(world)) return state.SkipWithError("no repair screen");
    frames(state, world, kFrameGoalMs);
}
BENCHMARK(BM_JuicerRepairFrame)->Unit(benchmark::kMillisecond);

}  // namespace
