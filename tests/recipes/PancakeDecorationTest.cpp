/*
 * Drives the pancake decoration screen by tapping tabs and cells, then checks the nodes on screen
 * and the choices handed on to the eat screen. A pick takes a tab number and a cell number, and
 * needs open() first. Two choices live outside the screen and outlast it: the plate name in the
 * static pan_Plate and the drink in the DrinkMode singleton. The later tests compare pixels with
 * layers shown and hidden, and follow next through the loading screen to PancakeEat and back.
 */
#include "RecipeFixture.h"
#include "app/PictureKit.h"
#include "app/RandomHelpers.h"
#include "app/WBVisibleFit.h"
#include "dish/DecorationLayer.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Image.h"
#include "engine/render/MenuItem.h"
#include "engine/ui/Widget.h"
#include "recipes/DrinkMode.h"
#include "recipes/PancakeDecoration.h"
#include "recipes/PancakeEat.h"
#include "services/AdsLoadingLayer.h"
#include "widgets/DecorAdapter.h"
#include "widgets/ShadeSprite.h"
#include "widgets/TouchScaleRoteComponent.h"
#include "widgets/WBMoveSprite.h"
#include "widgets/ZRGridView.h"

namespace {

using engine::Harness;
using engine::Vec2;

class Decoration : public DecorationScreenTest<RecipeTest, PancakeDecoration> {
  protected:
    void SetUp() override {
        RecipeTest::SetUp();
        // The plate name is static, so a plate picked in one test would still be chosen in the
        // next without this line.
        PancakeDecoration::pan_Plate = PancakeDecoration::kStartPlate;
    }
};

TEST_F(Decoration, EachTabFillsTheStripWithItsCategory) {
    open();
    // The row number is the tab number that tapTab and pick take throughout: 0 is syrup, 5 is
    // drink, 7 is background.
    const struct {
        const char* key;
        int count;
        const char* firstIcon;
    } tabs[] = {
        {"syrup", 20, "pancake/icon_category/icon_syrup/icon_syrup0.png"},
        {"chips", 20, "pancake/icon_category/icon_chips/icon_chips0.png"},
        {"candy", 20, "pancake/icon_category/icon_candies/icon_candies0.png"},
        {"fruits", 21, "pancake/icon_category/icon_fruits/icon_fruits0.png"},
        {"plates", 19, "pancake/icon_category/icon_plate/icon_plate0.png"},
        {"drink", 30, "pancake/icon_category/icon_drinks/icon_drinks0.png"},
        {"tablecloth", 20, "pancake/icon_category/icon_tablecloth/icon_tablecloth0.png"},
        {"background", 20, "pancake/icon_category/icon_bg/icon_bg0.png"},
    };
    // Checked before a tab is tapped, while the strip still shows its own starting set.
    EXPECT_EQ(adapter()->getCount(), 6) << "the six starting pictures";
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(tabs[i].key);
        tapTab(i);
        EXPECT_EQ(screen->getCategoryKey(), tabs[i].key);
        EXPECT_EQ(adapter()->getIconName(), tabs[i].key);
        EXPECT_EQ(adapter()->getCount(), tabs[i].count);
    }
}

TEST_F(Decoration, DrinkNodesByBand) {
    // Both ends of each band are listed. Five drinks share a cup and cups count from 1, so drink
    // 14 gives 14 / 5 + 1 = 3 and drink 15 gives 4.
    const struct {
        int drink;
        int cup;
    } bands[] = {{0, 1},  {4, 1},  {5, 2},  {9, 2},  {10, 3}, {14, 3},
                 {15, 4}, {19, 4}, {20, 5}, {24, 5}, {25, 6}, {29, 6}};
    DrinkMode* mode = DrinkMode::getInstance();
    for (const auto& b : bands) {
        SCOPED_TRACE(b.drink);
        EXPECT_EQ(DrinkMode::cupOf(b.drink), b.cup);
        ShadeSprite* drink = mode->createDinkNode(b.drink);
        ASSERT_NE(drink, nullptr);
        // Creating the node also records the index in the singleton, which is how the choice
        // reaches the eat screen.
        EXPECT_EQ(mode->getDrinkIndex(), b.drink);
        EXPECT_EQ(drink->getLocalZOrder(), 3);
        EXPECT_EQ(drink->getPosition(), Vec2(864.5f, 313));
        // Order among the children matters: the cup's back is the first child and its cover the
        // last, so the cover is drawn in front.
        ASSERT_GE(drink->getChildrenCount(), 2u);
        const auto& kids = drink->getChildren();
        EXPECT_TRUE(shows(dynamic_cast<engine::Sprite*>(kids.front()),
                          PictureKit::numbered("pancake/2/drinks%d_under.png", b.cup)));
        EXPECT_TRUE(shows(dynamic_cast<engine::Sprite*>(kids.back()),
                          PictureKit::numbered("pancake/2/drinks%d_cover.png", b.cup)));
        EXPECT_NE(mode->getDrinkNode(), nullptr);
    }
    // An index of -1 means no drink. It returns null and also drops the node held from the last
    // pass of the loop.
    EXPECT_EQ(mode->createDinkNode(-1), nullptr);
    EXPECT_EQ(mode->getDrinkNode(), nullptr);
}

TEST_F(Decoration, ItemsReplaceWhatTheyShouldAndResetRestoresEverything) {
    open();
    // A first pick of chips also brings the side plate. The second pick changes the chips picture
    // but has to keep the same plate node.
    pick(1, 0);
    engine::Sprite* sidePlate = screen->getSidePlate();
    ASSERT_NE(sidePlate, nullptr);
    pick(1, 3);
    EXPECT_EQ(screen->getSidePlate(), sidePlate) << "one side plate";
    EXPECT_TRUE(shows(screen->getChips(), "pancake/category/chips/chips3.png"));
    EXPECT_EQ(screen->getSidePlateName(), "pancake/2/plate2.png");
    // Two drinks in a row: the second takes the place of the first, both on screen and in the
    // singleton.
    pick(5, 2);
    pick(5, 4);
    EXPECT_EQ(Harness::findAllOfType<ShadeSprite>().size(), 1u) << "one drink on screen";
    EXPECT_EQ(DrinkMode::getInstance()->getDrinkIndex(), 4);
    pick(4, 5);
    // The name and the node are checked separately, as the static name is what outlives the
    // screen.
    EXPECT_EQ(PancakeDecoration::pan_Plate, "pancake/category/plate/plate5.png");
    EXPECT_TRUE(shows(screen->getPlate(), "pancake/category/plate/plate5.png"));
    pick(6, 2);
    EXPECT_EQ(screen->getTableclothName(), "pancake/category/tablecloth/tablecloth2.png");
    pick(7, 3);
    EXPECT_EQ(screen->getBgName(), "pancake/category/bg/bg3.jpg");
    pick(0, 4);
    EXPECT_TRUE(screen->getSyrup()->isVisible());
    EXPECT_TRUE(shows(screen->getSyrup(), "pancake/category/syrup/syrup4.png"));
    EXPECT_FLOAT_EQ(screen->getSyrup()->getScaleY(), 1);
    // Candy and fruit are placed as separate movable pieces, so they add up where the other
    // categories replace.
    pick(2, 0);
    pick(3, 0);
    EXPECT_EQ(Harness::findAllOfType<wbSprite::MoveSprite>().size(), 2u) << "a candy and a fruit piece";

    // The reset handler is called directly with no sender. It has to undo the picks in the nodes,
    // in the stored names and in the DrinkMode singleton.
    screen->onYesClickd(nullptr);
    EXPECT_EQ(DrinkMode::getInstance()->getDrinkIndex(), -1);
    EXPECT_TRUE(Harness::findAllOfType<ShadeSprite>().empty());
    EXPECT_TRUE(Harness::findAllOfType<wbSprite::MoveSprite>().empty());
    EXPECT_FALSE(screen->getSyrup()->isVisible());
    EXPECT_EQ(screen->getSyrup()->getParent(), screen->getDecorContainer());
    EXPECT_EQ(screen->getPancake()->getParent(), screen->getDecorContainer());
    // An exact count also catches a piece that was merely hidden, which the checks on visible
    // state would miss.
    EXPECT_EQ(screen->getDecorContainer()->getChildrenCount(), 2u) << "the pancake and its syrup only";
    EXPECT_EQ(PancakeDecoration::pan_Plate, "pancake/2/plate1.png");
    EXPECT_TRUE(shows(screen->getPlate(), "pancake/2/plate1.png"));
    EXPECT_TRUE(shows(screen->getTablecloth(), "pancake/0/tablecloth.png"));
    EXPECT_EQ(screen->getBgName(), "pancake/0/bg.jpg");
    EXPECT_EQ(screen->getSidePlate(), nullptr);
    EXPECT_EQ(screen->getSidePlateName(), "");
}

TEST_F(Decoration, APieceFliesInFromTheTappedIconOnAnyScreenShape) {
    // Set before open() so that the screen is laid out with the offset. With a zero offset, a
    // mix-up of world and container coordinates could go unnoticed.
    visibleFit::WBVisibleFit::getOffset() = engine::Size(88, 64);
    open();
    tapTab(2);
    engine::MenuItem* icon = cell(1);
    // This is a real tap on the icon and not a call of the handler, so the flight starts from
    // where the strip shows it.
    h.tapNode(icon);
    // Where the icon is once the strip has started to leave.
    const Vec2 from = icon->getParent()->convertToWorldSpace(icon->getPosition());
    auto pieces = Harness::findAllOfType<wbSprite::MoveSprite>();
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(world(pieces[0]), from) << "starts on the icon";
    // Next is held back while the piece is in the air and comes back once it has landed, checked
    // 0.45 s later.
    EXPECT_FALSE(screen->getNextButton()->isEnabled());
    EXPECT_NE(pieces[0]->getComponent("TouchScaleRoteComponent"), nullptr);
    h.advance(0.45);
    // Taking off the offset gives container coordinates. The landing point is 398 + 0..199 by 192
    // + 0..99, hence the limits 597 and 291.
    const Vec2 landed = world(pieces[0]) - Vec2(88, 64);
    EXPECT_GE(landed.x, 398);
    EXPECT_LE(landed.x, 597);
    EXPECT_GE(landed.y, 192);
    EXPECT_LE(landed.y, 291);
    EXPECT_TRUE(screen->getNextButton()->isEnabled());
}

// Every cell tap draws the landing point's two numbers, x first, whatever the
// open category places, also with none open; a candy or fruit piece lands there.
TEST_F(Decoration, EveryCellTapDrawsTheLandingPoint) {
    open();
    const struct {
        int tab;
        const char* piece;
    } taps[] = {{-1, nullptr},
                {0, nullptr},
                {1, nullptr},
                {2, "pancake/category/candies/candies1.png"},
                {3, "pancake/category/fruits/fruits1.png"},
                {4, nullptr},
                {5, nullptr},
                {6, nullptr},
                {7, nullptr}};
    // The screen is not reopened between rows, so pieces from earlier rows stay in the container.
    // Tab -1 must come first, while no category is open.
    for (const auto& t : taps) {
        SCOPED_TRACE(t.tab);
        if (t.tab >= 0) tapTab(t.tab);
        seedRandom(7);
        // Reads the first three numbers of the seed ahead, then seeds again so that the click sees
        // the same ones. If the next number after the click is the third, exactly two were drawn.
        const int r1 = randomRaw(), r2 = randomRaw(), third = randomRaw();
        seedRandom(7);
        screen->onGridViewClick(0, cell(1), 1);
        EXPECT_EQ(randomRaw(), third) << "two draws";
        // Long enough for the flight to end, as the position is compared with the landing point
        // below.
        h.advance(0.6);
        if (!t.piece) continue;
        std::vector<engine::Node*> placed;
        // Picks the piece out by its picture, because the container also holds the pancake, the
        // syrup and, by the fruit row, a candy.
        for (engine::Node* child : screen->getDecorContainer()->getChildren())
            if (shows(dynamic_cast<engine::Sprite*>(child), t.piece)) placed.push_back(child);
        ASSERT_EQ(placed.size(), 1u);
        // For example, raw numbers 450 and 230 land the piece at 398 + 50 = 448 and 192 + 30 =
        // 222.
        EXPECT_EQ(placed[0]->getPosition(), Vec2(398.f + r1 % 200, 192.f + r2 % 100));
    }
}

// A placed piece shows its edit frame for a moment; the piece itself stays in
// view inside the frame.
TEST_F(Decoration, APlacedPieceStaysInViewInsideItsEditFrame) {
    open();
    pick(2, 0);
    auto pieces = Harness::findAllOfType<wbSprite::MoveSprite>();
    ASSERT_EQ(pieces.size(), 1u);
    auto* frame = static_cast<TouchScaleRoteComponent*>(pieces[0]->getComponent("TouchScaleRoteComponent"));
    ASSERT_TRUE(frame && frame->getUiBg() && frame->getUiBg()->isVisible());
    const Vec2 centre = h.centreOf(pieces[0]);
    // The same point is sampled with the frame, without it and without the piece. Equal colours
    // alone would also pass if the piece were not drawn, so the last comparison has to differ.
    const engine::Color4 framed = shownAt(centre);
    frame->hideUI();
    EXPECT_EQ(framed, shownAt(centre)) << "the frame does not cover the piece";
    pieces[0]->setVisible(false);
    EXPECT_NE(framed, shownAt(centre)) << "what showed there was the piece";
}

// The chosen drink's liquid shows through its cup's cover.
TEST_F(Decoration, TheDrinkShowsThroughItsCupCover) {
    open();
    pick(5, 0);
    // The drink node carries the cup's parts as children, so hiding a child changes one layer and
    // leaves the rest.
    engine::Node* drink = screen->getDrink();
    ASSERT_NE(drink, nullptr);
    ASSERT_GE(drink->getChildrenCount(), 2u);
    const Vec2 centre = h.centreOf(drink);
    const engine::Color4 covered = shownAt(centre);
    drink->getChildren().back()->setVisible(false);  // the cover
    EXPECT_EQ(covered, shownAt(centre)) << "the cover does not hide the drink";
    auto* liquid = dynamic_cast<ShadeSprite*>(drink);
    ASSERT_NE(liquid, nullptr);
    // Only the liquid is hidden here and the cover stays off, so a change of colour can come only
    // from the liquid.
    liquid->getSrcSprite()->setVisible(false);
    EXPECT_NE(covered, shownAt(centre)) << "what showed there was the drink";
}

TEST_F(Decoration, NextWritesTheDishAndPushesTheEatScreenBehindTheLoadingScreen) {
    open();
    pick(5, 3);
    pick(1, 0);
    h.tapNode(screen->getNextButton());
    // The picture file has to exist right after the tap, before a further frame is run and before
    // the loading screen appears.
    EXPECT_TRUE(std::filesystem::exists(DecorationLayer::picturePath()));
    EXPECT_TRUE(AdLoadingLayerBase::loadingDoneCallback);
    // Two waits in order: the loading layer within 5 steps, then the eat screen within 360.
    ASSERT_TRUE(h.stepUntil([] { return !Harness::findAllOfType<AdsLoadingLayer>().empty(); }, 5));
    ASSERT_TRUE(h.stepUntil([] { return onScreen<PancakeEat>() != nullptr; }, 6 * 60));
    h.step(2);
    // The eat scene is pushed and not swapped in, so the pointer in screen stays valid and can be
    // used again after going back.
    EXPECT_EQ(Harness::sceneStack().size(), 2u) << "the decoration scene stays below";
    PancakeEat* eat = onScreen<PancakeEat>();
    ASSERT_NE(eat->getDrink(), nullptr) << "the chosen drink";
    EXPECT_FALSE(eat->isDrinkDone());

    // Back: popped, and next works again on the decoration screen.
    h.advance(1.0);
    h.tapNode(Harness::find("btn_back"));
    h.step(2);
    EXPECT_EQ(Harness::sceneStack().size(), 1u);
    // Next was pressed to get here, so the return has to make it usable again or the player could
    // not go on.
    EXPECT_TRUE(screen->getNextButton()->isEnabled());
}

TEST_F(Decoration, TheEatScreenShowsTheChosenBackgroundTableclothAndPlates) {
    open();
    pick(4, 5);
    pick(6, 2);
    pick(7, 3);
    // Chips are picked for their side plate: plate2.png in the list below comes from this pick.
    pick(1, 0);
    h.tapNode(screen->getNextButton());
    ASSERT_TRUE(h.stepUntil([] { return onScreen<PancakeEat>() != nullptr; }, 6 * 60));
    h.step(2);
    PancakeEat* eat = onScreen<PancakeEat>();
    for (const char* picture : {"pancake/category/bg/bg3.jpg", "pancake/category/tablecloth/tablecloth2.png",
                                "pancake/category/plate/plate5.png", "pancake/2/plate2.png"}) {
        // Exactly one match is wanted among the direct children: 0 means that the choice was lost,
        // 2 that it was added twice.
        int shown = 0;
        for (engine::Node* child : eat->getChildren())
            shown += shows(dynamic_cast<engine::Sprite*>(child), picture);
        EXPECT_EQ(shown, 1) << picture;
    }
}

}  // namespace
