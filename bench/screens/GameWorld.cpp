/*
 * Builds a repeatable game state for the benchmarks: process-wide engine and game singletons are
 * reset, then scenes are run and played through simulated taps on a manually advanced clock. The
 * scene builders at the end go through run and pick, so each returns with its screen already
 * running and settled. Screens are looked up in the running scene, not stored, so a lookup
 * reflects whatever is running at that moment. Measured frames then go through frame or
 * windowFrame, which reuse buffers sized once in the constructor.
 */
#include "GameWorld.h"

#include <unistd.h>

#include <string>

#include "JniTestReset.h"
#include "app/AppDelegate.h"
#include "app/GameControl.h"
#include "app/WBVisibleFit.h"
#include "dish/DecorationLayer.h"
#include "dish/LastDecoration.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/io/FileUtils.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/MenuItem.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "juice/ClassCreat.h"
#include "juice/Fruit.h"
#include "juice/JuiceMakerScene.h"
#include "juice/RepairStepLayer.h"
#include "recipes/ChooseStep.h"
#include "recipes/PancakeDecoration.h"
#include "services/AdLoadingLayerBase.h"
#include "widgets/EventSprite.h"
#include "widgets/ZRGridView.h"

using engine::Harness;

namespace benchgame {

GameWorld::GameWorld(engine::Size frame, bool launched)
    : dir_(std::filesystem::temp_directory_path() / ("kg_bench_screens_" + std::to_string(::getpid()))) {
    // The process id keeps concurrent runs apart, but worlds built one after another in the same
    // process share this path, so it is emptied first.
    std::filesystem::remove_all(dir_);
    engine::HarnessOptions options;
    options.frameSize = frame;
    h.start(options);
    engine::FileUtils& files = engine::FileUtils::getInstance();
    files.setAssetRoot(KG_ASSET_ROOT);
    files.setSearchPaths(AppDelegate::searchPaths());
    files.setWritablePath((dir_ / "writable").string());
    AdLoadingLayerBase::loadingDoneCallback = nullptr;
    resetAdsManagerForTests();
    GameControl::getInstance()->resetForTests();
    Fruit::getInstance()->readCatalogue(Fruit::kCatalogue);
    if (launched) {
        app_ = std::make_unique<AppDelegate>();
        h.launch();
    } else {
        // Both getters return references to shared state, so these assignments change the fit for
        // the whole process.
        visibleFit::WBVisibleFit::getRealDesignSize() = frame;
        visibleFit::WBVisibleFit::getOffset() = engine::Size(0, 0);
    }
    target_.create(int(frame.width), int(frame.height));
    // Four bytes a pixel: 1136×768 needs 3,489,792 bytes. Sizing it here keeps allocation out of
    // windowFrame.
    texture_.resize(size_t(target_.width()) * size_t(target_.height()) * 4);
}

GameWorld::~GameWorld() {
    h.start();
    app_.reset();
    engine::TextureCache::getInstance().removeAll();
    engine::FileUtils::getInstance().resetForTests();
    std::filesystem::remove_all(dir_);
}

void GameWorld::run(engine::Scene* scene) {
    engine::Director::instance().replaceScene(scene);
    h.step(2);
    h.advance(0.5);
}

void GameWorld::frame() {
    // The update comes before the capture, so the picture shows this frame's state; draining last
    // keeps autoreleased objects from piling up over a long benchmark loop.
    h.step();
    engine::FrameRenderer::captureInto(engine::Director::instance().getRunningScene(), target_);
    engine::AutoreleasePool::instance().drain();
}

void GameWorld::windowFrame() {
    frame();
    target_.readPixels(texture_.data(), size_t(target_.width()) * 4);
}

void GameWorld::pick(int tab, int item) {
    h.tapNode(Harness::find("tab" + std::to_string(tab)));
    h.advance(1.0);
    DecorationLayer* screen = decorationScreen();
    if (!screen) return;
    const auto& cells = screen->getItemGrid()->m_cells;
    // An item past the end of the strip is not tapped, and a negative one becomes a huge size_t
    // and is skipped too; the clock still advances.
    if (size_t(item) < cells.size()) h.tapNode(cells.at(size_t(item)));
    h.advance(0.6);
}

DecorationLayer* decorationScreen() {
    std::vector<DecorationLayer*> screens = Harness::findAllOfType<DecorationLayer>();
    return screens.empty() ? nullptr : screens.front();
}

int containerChildren() {
    DecorationLayer* screen = decorationScreen();
    // Zero also stands for no decoration screen, so a caller cannot tell that from an empty
    // container.
    return screen ? int(screen->getDecorContainer()->getChildrenCount()) : 0;
}

void placePieces(GameWorld& world, std::initializer_list<int> tabs, int picks) {
    // Only the inner loop advances i, so tabs must not be empty when picks is positive. With tabs
    // {2, 3}, picks 0 and 1 take item 0 of each tab, picks 2 and 3 item 1, and pick 10 wraps to
    // item 0.
    for (int i = 0; i < picks;)
        for (int tab : tabs)
            if (i < picks) world.pick(tab, (i++ / int(tabs.size())) % 5);
}

DecorationLayer* decoratedPancake(GameWorld& world) {
    // The plate is static state, set before the scene is created so an earlier choice does not
    // carry over.
    PancakeDecoration::pan_Plate = PancakeDecoration::kStartPlate;
    world.run(PancakeDecoration::createScene());
    placePieces(world, {2, 3}, 30);
    return decorationScreen();
}

bool showFinalTable(GameWorld& world) {
    ChooseStep::whichChoose = ChooseStep::kPancakes;
    DecorationLayer* screen = decoratedPancake(world);
    // The qualified call below runs DecorationLayer's own handler, bypassing any override in the
    // screen's class.
    if (!screen) return false;
    // What next does before the scene changes: "temp.png" rendered and written.
    screen->DecorationLayer::onNextClicked(nullptr, engine::ui::TouchPhase::ENDED);
    engine::Scene* table = LastDecoration::createScene("", LastDecoration::kDefaultStraw, "", "");
    if (!table) return false;
    world.run(table);
    return true;
}

bool showJuicerRepair(GameWorld& world) {
    world.run(engine::Scene::create());
    GameControl& control = *GameControl::getInstance();
    // The next scene is handed over before change is called, which takes no scene itself.
    control.setNextScene(JuiceMakerScene::create(ClassCreat::createStepByName("RepairStepLayer")));
    control.change(false, false);
    world.h.step(2);
    std::vector<RepairStepLayer*> layers = Harness::findAllOfType<RepairStepLayer>();
    if (layers.empty()) return false;
    world.h.advance(1.1);
    // Without a work box the tap is skipped, yet the result is still true: only a missing layer
    // gives false.
    if (layers.front()->getWorkBox()) world.h.tapNode(layers.front()->getWorkBox());
    world.h.advance(3.2);
    return true;
}

}  // namespace benchgame
