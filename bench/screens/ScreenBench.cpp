// The game's own screens over the generated assets, on the manual clock, at
// 1136×768: one frame (update + composite) of each decoration screen with
// none and with 30 pieces placed by touch, of the final table and of the
// juicer repair (goal ≤ 2 ms each); the eat screen's eaten-fraction check
// after a real "temp.png" (≤ 1.5 ms); the "temp.png" write itself (≤ 15 ms);
// opening the favourites album of 20, 200 and 1000 pictures, its time and the
// heap it holds staying flat with the album's size (≤ 40 ms, ≤ 16 MiB).
// Each reports its goal as the counter goal_ms beside its time.

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "JniTestReset.h"
#include "app/AppDelegate.h"
#include "app/GameControl.h"
#include "app/WBVisibleFit.h"
#include "dish/DecorationLayer.h"
#include "dish/FavoriteLayer.h"
#include "dish/FavoriteManager.h"
#include "dish/FileUtility.h"
#include "dish/LastDecoration.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/io/FileUtils.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Image.h"
#include "engine/render/MenuItem.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"
#include "juice/ClassCreat.h"
#include "juice/Fruit.h"
#include "juice/JuiceDecoration.h"
#include "juice/JuiceMakerScene.h"
#include "juice/RepairStepLayer.h"
#include "recipes/ChooseStep.h"
#include "recipes/EggDecoration.h"
#include "recipes/PancakeDecoration.h"
#include "recipes/PancakeEat.h"
#include "services/AdLoadingLayerBase.h"
#include "widgets/CheckEatPercent.h"
#include "widgets/EventSprite.h"
#include "widgets/ZRGridView.h"

using engine::Harness;

namespace {

constexpr int kW = 1136, kH = 768;
constexpr double kFrameGoalMs = 2, kEatCheckGoalMs = 1.5, kPictureGoalMs = 15;
constexpr double kAlbumOpenGoalMs = 40, kAlbumHeapGoalMiB = 16;

// The engine over the generated assets with the game's search paths and a
// writable folder of its own, as the game's tests set it up.
class GameWorld {
  public:
    GameWorld()
        : dir_(std::filesystem::temp_directory_path() / ("kg_bench_screens_" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(dir_);
        engine::FileUtils& files = engine::FileUtils::getInstance();
        files.setAssetRoot(KG_ASSET_ROOT);
        files.setSearchPaths(AppDelegate::searchPaths());
        files.setWritablePath((dir_ / "writable").string());
        visibleFit::WBVisibleFit::getRealDesignSize() = engine::Size(kW, kH);
        visibleFit::WBVisibleFit::getOffset() = engine::Size(0, 0);
        AdLoadingLayerBase::loadingDoneCallback = nullptr;
        resetAdsManagerForTests();
        GameControl::getInstance()->resetForTests();
        Fruit::getInstance()->readCatalogue(Fruit::kCatalogue);
        target_.create(kW, kH);
    }
    ~GameWorld() {
        h.start();
        engine::TextureCache::getInstance().removeAll();
        engine::FileUtils::getInstance().resetForTests();
        std::filesystem::remove_all(dir_);
    }

    /// Runs the scene (in place of the one running) and lets its entrance play out.
    void run(engine::Scene* scene) {
        engine::Director::instance().replaceScene(scene);
        h.step(2);
        h.advance(0.5);
    }
    /// One frame of the running scene: its update, then its composite.
    void frame() {
        h.step();
        engine::FrameRenderer::captureInto(engine::Director::instance().getRunningScene(), target_);
        engine::AutoreleasePool::instance().drain();
    }
    /// Chooses the tab, then the item of its strip, as a player would.
    void pick(int tab, int item) {
        h.tapNode(Harness::find("tab" + std::to_string(tab)));
        h.advance(1.0);
        std::vector<DecorationLayer*> screens = Harness::findAllOfType<DecorationLayer>();
        if (screens.empty()) return;
        const auto& cells = screens.front()->getItemGrid()->m_cells;
        if (size_t(item) < cells.size()) h.tapNode(cells.at(size_t(item)));
        h.advance(0.6);
    }

    engine::Harness h;

  private:
    std::filesystem::path dir_;
    engine::RenderTarget target_;
};

// Pieces placed round-robin from the given tabs, the first items of each strip.
void placePieces(GameWorld& world, std::initializer_list<int> tabs, int pieces) {
    for (int i = 0; i < pieces;)
        for (int tab : tabs)
            if (i < pieces) world.pick(tab, (i++ / int(tabs.size())) % 5);
}

DecorationLayer* decorationScreen() {
    std::vector<DecorationLayer*> screens = Harness::findAllOfType<DecorationLayer>();
    return screens.empty() ? nullptr : screens.front();
}

void frames(benchmark::State& state, GameWorld& world, double goalMs) {
    for (auto _ : state) world.frame();
    state.counters["goal_ms"] = goalMs;
}

template <class Screen>
void decorationFrames(benchmark::State& state, std::initializer_list<int> tabs) {
    GameWorld world;
    world.run(Screen::createScene());
    placePieces(world, tabs, int(state.range(0)));
    if (DecorationLayer* screen = decorationScreen())
        state.counters["pieces"] = double(screen->getDecorContainer()->getChildrenCount());
    frames(state, world, kFrameGoalMs);
}

void BM_PancakeDecorationFrame(benchmark::State& state) {
    PancakeDecoration::pan_Plate = PancakeDecoration::kStartPlate;
    decorationFrames<PancakeDecoration>(state, {1, 2, 3});
}
BENCHMARK(BM_PancakeDecorationFrame)->Arg(0)->Arg(30)->Unit(benchmark::kMillisecond);

void BM_EggDecorationFrame(benchmark::State& state) {
    EggDecoration::egg_Plate = EggDecoration::kStartPlate;
    decorationFrames<EggDecoration>(state, {0, 1, 2});
}
BENCHMARK(BM_EggDecorationFrame)->Arg(0)->Arg(30)->Unit(benchmark::kMillisecond);

void BM_JuiceDecorationFrame(benchmark::State& state) {
    decorationFrames<JuiceDecoration>(state, {0, 1, 2, 3});
}
BENCHMARK(BM_JuiceDecorationFrame)->Arg(0)->Arg(30)->Unit(benchmark::kMillisecond);

// The decoration screen with 30 pieces, ready for its picture.
DecorationLayer* decoratedPancake(GameWorld& world) {
    PancakeDecoration::pan_Plate = PancakeDecoration::kStartPlate;
    world.run(PancakeDecoration::createScene());
    placePieces(world, {1, 2, 3}, 30);
    return decorationScreen();
}

// What next does before the scene changes: "temp.png" rendered and written.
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
    ChooseStep::whichChoose = ChooseStep::kPancakes;
    DecorationLayer* screen = decoratedPancake(world);
    if (!screen) return state.SkipWithError("no decoration screen");
    writeTempPicture(screen);
    engine::Scene* table = LastDecoration::createScene("", LastDecoration::kDefaultStraw, "", "");
    if (!table) return state.SkipWithError("no final table");
    world.run(table);
    frames(state, world, kFrameGoalMs);
}
BENCHMARK(BM_FinalTableFrame)->Unit(benchmark::kMillisecond);

void BM_JuicerRepairFrame(benchmark::State& state) {
    GameWorld world;
    world.run(engine::Scene::create());
    GameControl& control = *GameControl::getInstance();
    control.setNextScene(JuiceMakerScene::create(ClassCreat::createStepByName("RepairStepLayer")));
    control.change(false, false);
    world.h.step(2);
    std::vector<RepairStepLayer*> layers = Harness::findAllOfType<RepairStepLayer>();
    if (layers.empty()) return state.SkipWithError("no repair screen");
    // Through the intro: the work box opened, the tools in.
    world.h.advance(1.1);
    if (layers.front()->getWorkBox()) world.h.tapNode(layers.front()->getWorkBox());
    world.h.advance(3.2);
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
