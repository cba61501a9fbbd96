/*
 * Runs the batter step, the frying step and the drink against a copy of the asset tree that lacks
 * chosen pictures and particle files. SetUp builds that tree from links under the test's own root
 * and points FileUtils at it, so the real assets stay untouched. The tests then play as usual and
 * check that counts, input and positions still move on.
 */
#include <set>

#include "RecipeFixture.h"
#include "engine/ui/Button.h"
#include "recipes/DrinkMode.h"
#include "recipes/PancakeStep1.h"
#include "recipes/PancakeStep3.h"
#include "widgets/ShadeSprite.h"
#include "widgets/WBMoveSprite.h"

namespace {

using engine::Harness;
using engine::Vec2;
namespace fs = std::filesystem;

// The steps over an asset set that lacks some of their pictures and particle
// files: what is missing is left out, never dereferenced, and the play goes on.
class MissingPictures : public RecipeTest {
  protected:
    void SetUp() override {
        RecipeTest::SetUp();
        // Endings of paths, not whole paths: a file is left out if its path below the asset root
        // ends with one of these, whatever folders come before.
        const std::vector<std::string> gone = {"home/hand.png",
                                               "home/turn.png",
                                               "pancake/0/eggs0_2.png",
                                               "pancake/0/milk1.png",
                                               "plist/milk.plist",
                                               "plist/sugarParticle.plist",
                                               "pancake/1/pan_1.png",
                                               "pancake/1/fire0.png",
                                               "pancake/1/oil0.png",
                                               "pancake/0/tablecloth.png",
                                               "pancake/2/drinks1_under.png"};
        const fs::path from(KG_ASSET_ROOT);
        const fs::path to = root_ / "assets";
        for (const auto& entry : fs::recursive_directory_iterator(from)) {
            if (!entry.is_regular_file()) continue;
            // The generic form has forward slashes on every platform, as the list above does.
            const std::string rel = fs::relative(entry.path(), from).generic_string();
            bool missing = false;
            // The size check must come first: for a path shorter than the entry the unsigned
            // subtraction would wrap round and compare() would throw.
            for (const std::string& g : gone)
                missing = missing ||
                          (rel.size() >= g.size() && rel.compare(rel.size() - g.size(), g.size(), g) == 0);
            if (missing) continue;
            // Creating a link does not create its folders, so they are made first; for folders
            // already there the call does nothing.
            fs::create_directories((to / rel).parent_path());
            // A relative link target is resolved from the link's own folder, so KG_ASSET_ROOT has
            // to be an absolute path for the links to work.
            fs::create_symlink(entry.path(), to / rel);
        }
        // Set once the tree is complete and before a test opens its step.
        engine::FileUtils::getInstance().setAssetRoot(to.string());
    }
};

TEST_F(MissingPictures, TheBatterStepPlaysOnWithoutThem) {
    PancakeStep1* step = runStep<PancakeStep1>();
    h.advance(1.05);
    const engine::Rect& bowl = step->getBowlRect();
    const Vec2 centre(bowl.getMidX(), bowl.getMidY());
    h.drag(Harness::centreOf(Harness::find("baking_powder")), centre, 1, true);
    EXPECT_EQ(step->getItemsAdded(), 1);
    // No shell to open: the egg cracks at once and the input is back.
    h.drag(Harness::centreOf(Harness::find("egg3")), centre, 1, true);
    EXPECT_TRUE(Harness::dispatchEnabled());
    EXPECT_EQ(step->getItemsAdded(), 2);
    h.drag(Harness::centreOf(Harness::find("milk")), centre, 1, true);
    // Both the milk's pouring picture and its particle file are gone, yet the tilt must still pour
    // and count the item.
    h.accelerate(-0.8);
    h.advance(2.1);
    EXPECT_EQ(step->getItemsAdded(), 3) << "poured without its stream";
}

TEST_F(MissingPictures, TheFryingStepAndTheDrinkDoWithoutThem) {
    PancakeStep3* step = runStep<PancakeStep3>();
    h.advance(0.75);
    const engine::Rect& pan = step->getPanRect();
    wbSprite::MoveSprite* butter = step->getButter(0);
    const Vec2 from = Harness::centreOf(butter);
    // The finger holds the butter's centre, but its position is what has to land on the pan, so
    // the whole move is shifted by the same offset. Held at (100, 100) with the position at (90,
    // 95) and the pan's middle at (400, 300), the finger goes to (410, 305).
    h.drag(from, from + (Vec2(pan.getMidX(), pan.getMidY()) - butter->getPosition()), 5, true);
    h.tapNode(step->getStoveButton());
    EXPECT_TRUE(PancakeStep3::isplaying);
    h.advance(3.1);
    EXPECT_EQ(world(step->getLadle()), Vec2(750, 240)) << "the ladle came";

    ShadeSprite* drink = DrinkMode::getInstance()->createDinkNode(2);
    ASSERT_NE(drink, nullptr);
    EXPECT_EQ(drink->getChildrenCount(), 2u) << "the liquid and the cover, no under-cup";
    DrinkMode::getInstance()->createDinkNode(-1);
}

}  // namespace
