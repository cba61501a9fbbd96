// The game's own screens over the generated assets, on the manual clock, at
// 1136×768: one frame (update + composite) of each decoration screen bare and
// with pieces placed by touch, named by the pieces they hold (the juice's four
// slots take one piece each; pancake and egg also with a few hundred), of the
// final table and of the juicer repair (goal ≤ 2 ms each); the eat screen's
// eaten-fraction check after a real "temp.png" (≤ 1.5 ms); the "temp.png"
// write itself (≤ 15 ms); opening the favourites album of 20, 200 and 1000
// pictures, its time and the heap it holds staying flat with the album's size
// (≤ 40 ms, ≤ 16 MiB). Each reports its goal as the counter goal_ms beside its
// time, and the decoration screens the pieces their container gained.

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "GameWorld.h"
#include "dish/DecorationLayer.h"
#include "dish/FavoriteLayer.h"
#include "dish/FavoriteManager.h"
#include "dish/FileUtility.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "juice/JuiceDecoration.h"
#include "recipes/EggDecoration.h"
#include "recipes/PancakeDecoration.h"
#include "recipes/PancakeEat.h"
#include "widgets/CheckEatPercent.h"
#include "widgets/ZRGridView.h"

using engine::Harness;
using namespace benchgame;

namespace {

constexpr double kFrameGoalMs = 2, kEatCheckGoalMs = 1.5, kPictureGoalMs = 15;
constexpr double kAlbumOpenGoalMs = 40, kAlbumHeapGoalMiB = 16;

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

// Bytes the process has taken from the heap and not given back.
double heapInUse() {
    const struct mallinfo2 info = ::mallinfo2();
    return double(info.uordblks + info.hblkhd);
}

// An album of n thumbnails of the size the album's own save makes (its frame
// less the border), each a file of its own.
void writeAlbum(const std::string& storage, int n) {
    namespace fs = std::filesystem;
    const fs::path folder = FavoriteManager::thumbnailFolder(storage, FavoriteLayer::kAlbum);
    fs::create_directories(folder);
    const int w = 614 - 40, h = 472 - 40;
    std::vector<uint8_t> pixels(size_t(w) * h * 4);
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = uint8_t(i % 4 == 3 ? 255 : i * 7 / 5);
    engine::Image* image = engine::Image::fromRaw(pixels.data(), pixels.size(), w, h);
    const fs::path first = folder / FavoriteManager::fileNameFor(1000);
    if (!image || !image->save(first.string(), false)) return;
    for (int i = 1; i < n; ++i) fs::copy_file(first, folder / FavoriteManager::fileNameFor(1000 + i));
}

// Opening the album: the screen made and its first frame drawn, from a cold
// texture cache. heap_MiB is what the open album holds on the heap.
void BM_FavoritesOpen(benchmark::State& state) {
    GameWorld world;
    const std::filesystem::path storage =
        std::filesystem::temp_directory_path() / ("kg_bench_album_" + std::to_string(::getpid()));
    std::filesystem::remove_all(storage);
    writeAlbum(storage.string(), int(state.range(0)));
    FileUtility::setStoragePathOverride(storage.string());
    world.run(engine::Scene::create());
    double heap = 0;
    size_t cells = 0;
    for (auto _ : state) {
        state.PauseTiming();
        engine::TextureCache::getInstance().removeAll();
        const double before = heapInUse();
        state.ResumeTiming();
        engine::Director::instance().replaceScene(FavoriteLayer::createScene());
        world.frame();
        state.PauseTiming();
        heap = heapInUse() - before;
        std::vector<FavoriteLayer*> albums = Harness::findAllOfType<FavoriteLayer>();
        cells = albums.empty() ? 0 : albums.front()->m_gridView->m_cells.size();
        engine::Director::instance().replaceScene(engine::Scene::create());
        world.h.step(2);
        engine::AutoreleasePool::instance().drain();
        state.ResumeTiming();
    }
    FileUtility::setStoragePathOverride("");
    std::filesystem::remove_all(storage);
    state.counters["cells"] = double(cells);
    state.counters["heap_MiB"] = heap / (1024 * 1024);
    state.counters["goal_heap_MiB"] = kAlbumHeapGoalMiB;
    state.counters["goal_ms"] = kAlbumOpenGoalMs;
}
BENCHMARK(BM_FavoritesOpen)->Arg(20)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
