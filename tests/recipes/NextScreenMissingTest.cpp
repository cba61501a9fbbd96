// Screens whose next screen cannot be built: each logs it and offers next
// again, and a press of next once the screen can be built goes on.

#include <filesystem>
#include <functional>

#include "EggFixture.h"
#include "dish/LastDecoration.h"
#include "engine/io/FileUtils.h"
#include "engine/ui/LayoutLoader.h"
#include "recipes/EggStep3.h"
#include "recipes/EggStep4.h"
#include "recipes/PancakeDecoration.h"
#include "recipes/PancakeEat.h"

namespace {

using engine::Harness;
namespace ui = engine::ui;

// The two helpers work as a pair around the failing attempt: loseAssets goes before the step
// leaves, findAssets before the retry.
class NextScreenMissing : public EggTest {
  protected:
    /// The assets vanish (an empty root, nothing cached): no screen can be built.
    void loseAssets() {
        // The directory really exists but holds nothing, so the asset root is valid and file
        // lookups under it miss.
        const std::filesystem::path empty = root_ / "no-assets";
        std::filesystem::create_directories(empty);
        engine::FileUtils::getInstance().setAssetRoot(empty.string());
        engine::FileUtils::getInstance().setSearchPaths({});
        // Both caches must go too. A picture or layout still cached from the open screen could let
        // the next screen be built without its files.
        engine::TextureCache::getInstance().removeAll();
        engine::ui::LayoutLoader::clearCache();
    }
    void findAssets() {
        // Puts back the root and the search paths, then empties the layout cache so that layouts
        // are read again from the real root.
        engine::FileUtils::getInstance().setAssetRoot(KG_ASSET_ROOT);
        engine::FileUtils::getInstance().setSearchPaths(AppDelegate::searchPaths());
        engine::ui::LayoutLoader::clearCache();
    }
};

TEST_F(NextScreenMissing, TheStepLogsItAndNextTriesAgain) {
    // Calls the handler directly with the ENDED phase, so the first attempt does not depend on
    // hitting the button.
    const auto pressNext = [](StepLayer* s) { s->onNextClicked(nullptr, ui::TouchPhase::ENDED); };
    const struct {
        const char* screen;
        std::function<StepLayer*()> open;
        std::function<void(StepLayer*)> leave;
        std::function<bool()> arrived;
    } cases[] = {
        {"EggStep2", [this] { return static_cast<StepLayer*>(runStep<EggStep2>()); },
         [](StepLayer* s) { static_cast<EggStep2*>(s)->jumpToNext(); },
         [] { return onScreen<EggStep3>() != nullptr; }},
        {"EggStep4", [this] { return static_cast<StepLayer*>(runStep<EggStep4>()); },
         [this](StepLayer*) { h.advance(EggStep4::kShowSeconds + 0.1); },
         [] { return onScreen<EggDecoration>() != nullptr; }},
        {"PancakeDecoration", [this] { return static_cast<StepLayer*>(runStep<PancakeDecoration>()); },
         pressNext, [] { return onScreen<PancakeEat>() != nullptr; }},
        {"EggDecoration", [this] { return static_cast<StepLayer*>(runStep<EggDecoration>()); }, pressNext,
         [] { return onScreen<LastDecoration>() != nullptr; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        // The same pointer is used for the failed attempt and the retry, so the step has to stay
        // alive in between.
        StepLayer* step = c.open();
        ASSERT_NE(step, nullptr);
        h.advance(0.5);  // "in" done
        Harness::clearLog();
        loseAssets();
        // EggStep4 has no press here: advancing 0.1 s past kShowSeconds makes it leave by itself.
        c.leave(step);
        h.step(2);
        findAssets();
        // Comparing pointers shows that the old screen stayed, not that an equal one was built
        // anew.
        EXPECT_EQ(onScreen<StepLayer>(), step) << "still here";
        EXPECT_TRUE(Harness::logContains(std::string(c.screen) + ": the next screen could not be built"));
        ui::Widget* next = step->getNextButton();
        ASSERT_NE(next, nullptr);
        EXPECT_TRUE(next->isVisible());
        EXPECT_TRUE(next->isEnabled());

        h.advance(0.4);
        h.tapNode(next);
        // The arrival is polled for at most 360 steps, as the time to the next screen differs
        // between the cases.
        EXPECT_TRUE(h.stepUntil(c.arrived, 6 * 60)) << "next goes on once the screen can be built";
        h.start();  // a fresh director for the next screen
    }
}

}  // namespace
