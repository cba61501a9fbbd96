/*
 * Covers egg decorating from the first view to the final table, with the eating screen checked by
 * itself at the end. Stickers join the egg in the decoration container, while the plate is a child
 * of the screen and is also remembered in the static egg_Plate. That split is what the tests lean
 * on: a reset empties the container down to the egg and puts the first plate back in both places.
 * Next becomes available once a sticker has landed or a plate is picked.
 */
#include <filesystem>

#include "EggFixture.h"
#include "app/RandomHelpers.h"
#include "app/WBVisibleFit.h"
#include "dish/DecorationLayer.h"
#include "dish/LastDecoration.h"
#include "engine/render/MenuItem.h"
#include "recipes/EggEat.h"
#include "recipes/StepKit.h"
#include "widgets/DecorAdapter.h"
#include "widgets/EatSprite.h"
#include "widgets/WBMoveSprite.h"
#include "widgets/ZRGridView.h"

namespace {

using engine::Harness;
using engine::Vec2;

class EggDecorationScreen : public DecorationScreenTest<EggTest, EggDecoration> {
  protected:
    // The egg shares this container, so the children are filtered by type. The result keeps the
    // container's order, which is why back() can stand for the sticker added last.
    std::vector<wbSprite::MoveSprite*> stickers() const {
        std::vector<wbSprite::MoveSprite*> out;
        for (engine::Node* child : screen->getDecorContainer()->getChildren())
            if (auto* sticker = dynamic_cast<wbSprite::MoveSprite*>(child)) out.push_back(sticker);
        return out;
    }
    bool nextEnabled() const { return screen->getNextButton()->isEnabled(); }
};

TEST_F(EggDecorationScreen, TheEggOnItsPlateAndEveryTabWithItsItems) {
    // Has to be set before open(), because the screen picks the egg's picture by this name:
    // "penguin" gives penguin7.png.
    EggStep1::shape_Name = "penguin";
    open();
    EXPECT_TRUE(shows(screen->getEgg(), "eggs/decor/penguin7.png"));
    EXPECT_EQ(screen->getEgg()->getParent(), screen->getDecorContainer());
    EXPECT_EQ(screen->getPlate()->getParent(), screen) << "the plate is not in the dish picture";
    EXPECT_TRUE(shows(screen->getPlate(), "pancake/2/plate1.png"));
    EXPECT_TRUE(shows(screen->getBgSprite(), "pancake/0/bg0.png"));
    EXPECT_EQ(adapter()->getCount(), 5);
    // Tabs are numbered from 0, so tab5 would be the sixth.
    EXPECT_FALSE(Harness::find("tab5")->isVisible()) << "five tabs on this screen";
    const struct {
        const char* key;
        int count;
        const char* lastIcon;
    } tabs[] = {
        {"meats", 20, "eggs/category/icon_meats/icon_meats19.png"},
        {"fruits", 20, "eggs/category/icon_fruits/icon_fruits19.png"},
        {"candy", 31, "eggs/category/icon_candy/icon_candy30.png"},
        {"face", 20, "eggs/category/icon_face/icon_face19.png"},
        {"plates", 20, "eggs/category/icon_plates/icon_plates19.png"},
    };
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(tabs[i].key);
        tapTab(i);
        // The screen and the strip's adapter each hold the category key, and both must change with
        // the tab, or the strip would show one category while a tap places from another.
        EXPECT_EQ(screen->getCategoryKey(), tabs[i].key);
        EXPECT_EQ(adapter()->getIconName(), tabs[i].key);
        ASSERT_EQ(adapter()->getCount(), tabs[i].count);
        EXPECT_EQ(screen->getItemGrid()->m_cells.size(), size_t(tabs[i].count));
    }
}

TEST_F(EggDecorationScreen, AStripTapBeforeAnyTabPlacesNothing) {
    open();
    // The strip is already there before a tab is chosen, so its cells can be tapped; the wait
    // gives a wrongly placed sticker time to land and be seen.
    h.tapNode(cell(0));
    h.advance(0.6);
    EXPECT_TRUE(stickers().empty());
    EXPECT_FALSE(nextEnabled()) << "until a sticker lands or a plate is picked";
    EXPECT_EQ(EggDecoration::egg_Plate, EggDecoration::kStartPlate);
}

TEST_F(EggDecorationScreen, StickersLandAroundTheEggWhateverTheCell) {
    open();
    // Takes the first cell, the last ones (19 of 20 fruits, 30 of 31 candies) and one in between.
    // The plates tab is left out because its items replace the plate instead of adding a sticker.
    const struct {
        int tab, item;
        const char* picture;
    } picks[] = {
        {0, 0, "eggs/category/meats/meats0.png"},
        {1, 19, "eggs/category/fruits/fruits19.png"},
        {2, 30, "eggs/category/candy/candy30.png"},
        {3, 7, "eggs/category/face/face7.png"},
    };
    // Landing places are random, so fixed seeds make a failure repeatable. Three seeds with four
    // picks each give the 12 stickers counted below.
    for (unsigned seed : {1u, 7u, 12345u}) {
        seedRandom(seed);
        for (const auto& p : picks) {
            SCOPED_TRACE(p.picture);
            tapTab(p.tab);
            // The far cells sit off the strip until it scrolls; the tap goes through the grid's callback.
            screen->onGridViewClick(0, cell(p.item), p.item);
            EXPECT_FALSE(nextEnabled()) << "while it flies";
            // Outlasts the flight, during which next stays disabled.
            h.advance(0.6);
            EXPECT_TRUE(nextEnabled());
            wbSprite::MoveSprite* sticker = stickers().back();
            EXPECT_TRUE(shows(sticker, p.picture));
            EXPECT_EQ(sticker->getLocalZOrder(), 2);
            // The visible offset depends on the window's shape. Taking it off leaves design
            // coordinates, in which the bounds below are written.
            const Vec2 at = sticker->getPosition() - Vec2(visibleFit::WBVisibleFit::getOffset().width,
                                                          visibleFit::WBVisibleFit::getOffset().height);
            // The landing area is about 200 points wide and 100 high; the egg's own position does
            // not enter the check.
            EXPECT_GE(at.x, 508);
            EXPECT_LE(at.x, 707);
            EXPECT_GE(at.y, 183.5f);
            EXPECT_LE(at.y, 282.5f);
        }
    }
    EXPECT_EQ(stickers().size(), 12u);
    // The top sticker is dragged afterwards inside its rectangle and stays where it is left.
    wbSprite::MoveSprite* sticker = stickers().back();
    const Vec2 from = sticker->getPosition();
    // A small move keeps the sticker inside its rectangle, and the wait after it would reveal a
    // sticker that slid back once released.
    dragPositionTo(sticker, from + Vec2(-60, 10));
    h.advance(0.4);
    EXPECT_EQ(sticker->getPosition(), from + Vec2(-60, 10));
}

TEST_F(EggDecorationScreen, PlatesChangeUnderTheEggAndResetKeepsOnlyTheEgg) {
    open();
    pick(4, 3);
    EXPECT_TRUE(nextEnabled());
    // A second plate takes the place of the first in the same sprite, so the remembered path must
    // follow to plates5 too.
    pick(4, 5);
    EXPECT_TRUE(shows(screen->getPlate(), "eggs/category/plates/plates5.png"));
    EXPECT_EQ(EggDecoration::egg_Plate, "eggs/category/plates/plates5.png");
    EXPECT_EQ(screen->getPlate()->getParent(), screen);
    pick(0, 2);
    pick(3, 4);
    ASSERT_EQ(stickers().size(), 2u);

    // The reset handler is called directly, without going through the dialog that asks for it.
    screen->onYesClickd(nullptr);
    EXPECT_TRUE(stickers().empty());
    // One child left means that the egg survived and nothing else did, not even something that is
    // no sticker.
    ASSERT_EQ(screen->getDecorContainer()->getChildrenCount(), 1u);
    EXPECT_EQ(screen->getEgg()->getParent(), screen->getDecorContainer());
    EXPECT_TRUE(shows(screen->getPlate(), "pancake/2/plate1.png"));
    EXPECT_EQ(EggDecoration::egg_Plate, EggDecoration::kStartPlate);
    EXPECT_EQ(plays("reset.mp3"), 1);
}

TEST_F(EggDecorationScreen, APlateFromAnEarlierVisitIsForgottenTheScreenAndTheTableStartWithTheFirst) {
    // Stands for a plate left over from an earlier visit, as the static outlives the screen.
    // Opening must overwrite it, or the final table would show a different plate from the one seen
    // here.
    EggDecoration::egg_Plate = "eggs/category/plates/plates5.png";
    open();
    EXPECT_TRUE(shows(screen->getPlate(), "pancake/2/plate1.png"));
    EXPECT_EQ(EggDecoration::egg_Plate, EggDecoration::kStartPlate)
        << "the table shows the plate the screen shows";
}

TEST_F(EggDecorationScreen, NextWritesTheEggAndOpensTheFinalTable) {
    open();
    pick(0, 1);
    // Removed first, so finding the file afterwards proves that this press of next wrote it and
    // not an earlier run.
    std::filesystem::remove(DecorationLayer::picturePath());
    h.tapNode(screen->getNextButton());
    EXPECT_TRUE(std::filesystem::exists(DecorationLayer::picturePath()));
    // The picture is checked right after the tap, but the change of scene needs these frames to
    // take effect.
    h.step(2);
    EXPECT_EQ(onScreen<EggDecoration>(), nullptr);
    EXPECT_NE(onScreen<LastDecoration>(), nullptr);
}

TEST_F(EggDecorationScreen, TheEggEatScreenSetsTheDishLeftOfTheCentre) {
    EggEat* eat = EggEat::create("pancake/0/bg0.png", "PNG/show/tap_to_eat.png", "eggs/decor/plate.png");
    ASSERT_NE(eat, nullptr);
    const engine::Size window = engine::Director::instance().getWindowSize();
    // The dish sits 105 points left of the middle: in a window 960 wide that is x = 375.
    EXPECT_EQ(eat->getEatSprite()->getPosition(), Vec2(window.width / 2 - 105, window.height / 2));
    bool plate = false;
    // The plate has no accessor used here, so every child is compared by its picture and one match
    // is enough.
    for (engine::Node* child : eat->getChildren())
        plate = plate || shows(dynamic_cast<engine::Sprite*>(child), "eggs/decor/plate.png");
    EXPECT_TRUE(plate);
}

}  // namespace
