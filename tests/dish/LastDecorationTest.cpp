// The final table: which dish is the real one, the glass for juice and for
// the other dishes, the six categories, reset, next to the eat screen and back.

#include <fstream>

#include "FinalTableFixture.h"
#include "app/Dialog.h"
#include "app/RandomHelpers.h"
#include "app/WBVisibleFit.h"
#include "dish/LastEat.h"
#include "engine/render/Image.h"
#include "engine/render/MenuItem.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "widgets/DecorAdapter.h"
#include "widgets/WBMoveSprite.h"
#include "widgets/ZRGridView.h"

namespace {

// Drives the final table by taps, as a player would, and reads the result from the sprites, the
// sound list, the log and the saved picture. The dish choice, the plates and the fruit are static
// values the screen takes up while it is built, so a test sets them before open(). After that
// tapTab() fills the strip and pick() puts an item on the table, and time has to be advanced
// before an item has landed. Pictures are recognised by comparing a sprite's texture with the
// cached one for a file. The later tests follow the table into the picture written by next, and on
// to the eat screen and back.
constexpr const char* kSticker = "category/sticker/sticker3.png";
constexpr const char* kStraw = "category/straw/straw5.png";
constexpr const char* kSlice = "category/jfruit/fruit2.png";
constexpr const char* kUmbrella = "category/umbrella/umbrella2.png";

// Every test calls open() before anything else, since the other helpers work on the screen it
// stores.
class FinalTable : public FinalTableTest {
  protected:
    void open(int dish, const std::string& sticker = "",
              const std::string& straw = LastDecoration::kDefaultStraw, const std::string& slice = "",
              const std::string& umbrella = "") {
        // Set before createScene, because the choice decides which dish shows the decorated
        // picture and how the glass is built.
        ChooseStep::whichChoose = dish;
        engine::Scene* scene = LastDecoration::createScene(sticker, straw, slice, umbrella);
        ASSERT_NE(scene, nullptr);
        // The screen is expected to be the scene's first child; the cast gives null, and the check
        // fails, if another node comes first.
        screen = dynamic_cast<LastDecoration*>(scene->getChildren().at(0));
        ASSERT_NE(screen, nullptr);
        engine::Director::instance().runScene(scene);
        h.step(2);
        h.advance(0.5);  // "in" done
    }
    // Waits a full second so that the cells have stopped moving before one of them is tapped.
    void tapTab(int i) {
        h.tapNode(engine::Harness::find("tab" + std::to_string(i)));
        h.advance(1.0);  // strip in
    }
    // Returns right after the tap without waiting, so the caller can look at the item in flight. A
    // test that wants it landed advances the time itself. A cell number beyond the strip throws.
    void pick(int tab, int cell) {
        tapTab(tab);
        h.tapNode(screen->getItemGrid()->m_cells.at(size_t(cell)));
    }
    engine::ui::Widget* next() const { return screen->getNextButton(); }
    // Positions are compared exactly, which works because the values used are whole or half
    // numbers. Scales such as 0.6 have no exact float form and get a tolerance.
    static void expectPlaced(const engine::Node* node, float x, float y, float scale, int z,
                             const char* what) {
        ASSERT_NE(node, nullptr) << what;
        EXPECT_EQ(node->getPosition(), engine::Vec2(x, y)) << what;
        EXPECT_FLOAT_EQ(node->getScaleX(), scale) << what;
        EXPECT_EQ(node->getLocalZOrder(), z) << what;
    }

    // Not owned here: it belongs to the scene tree, and open() overwrites it each time.
    LastDecoration* screen = nullptr;
};

TEST_F(FinalTable, AfterEggsTheEggIsTheDecoratedPicture) {
    open(ChooseStep::kEggs);
    engine::Sprite* decor = screen->getDecorContainer();
    EXPECT_EQ(decor->getLocalZOrder(), 4);
    EXPECT_EQ(screen->getTopContainer()->getLocalZOrder(), 5);
    EXPECT_EQ(screen->getBgName(), "main/bg.png");
    EXPECT_TRUE(shows(screen->getBgSprite(), "main/bg.png"));

    EXPECT_TRUE(shows(screen->getEggDish(), DecorationLayer::picturePath()));
    EXPECT_EQ(screen->getEggDish()->getParent(), decor);
    // The decorated picture is a whole 1136 x 768 window with the dish somewhere inside, so it is
    // placed differently from the default egg, which sits at (803.5, 220) like the plate.
    expectPlaced(screen->getEggDish(), 723, 270, 0.6f, 2, "egg");
    EXPECT_TRUE(shows(screen->getPancakeDish(), "pancake/2/pancake2.png"));
    EXPECT_EQ(screen->getPancakeDish()->getParent(), decor);
    expectPlaced(screen->getPancakeDish(), 502.5f, 190, 0.7f, 2, "pancake");
    EXPECT_TRUE(shows(screen->getPancakePlate(), "pancake/2/plate1.png"));
    expectPlaced(screen->getPancakePlate(), 502.5f, 190, 0.7f, 2, "pancake plate");
    EXPECT_TRUE(shows(screen->getEggPlate(), "eggs/decor/plate.png"));
    expectPlaced(screen->getEggPlate(), 803.5f, 220, 0.6f, 2, "egg plate");
    expectPlaced(one(screen, "main/table.png"), 480, 320, 1, 1, "table");
    EXPECT_TRUE(shows(screen->getPlacemat(), "main/placemat.png"));
    expectPlaced(screen->getPlacemat(), 846.5f, 191.5f, 1, 2, "placemat");
    // These three exist from the start and are only hidden. Later picks show and reuse them
    // instead of making new sprites.
    for (engine::Sprite* hidden : {screen->getExtraPlate(), screen->getMeatFood(), screen->getToy()})
        EXPECT_FALSE(hidden->isVisible());
    EXPECT_EQ(screen->getMeatFood()->getParent(), decor);
    expectPlaced(screen->getToy(), 880, 370.5f, 1, 2, "toy");

    // The glass of the other dishes: untinted juice and the default straw, nothing else.
    expectPlaced(one(screen, "decorate_eat/glass_cup.png"), 630, 400, 0.7f, 1, "glass");
    // The glass is built in layers: back and juice at 1, straw at 2, juice front and glass front
    // at 3, so the straw appears to stand in the drink.
    expectPlaced(one(screen, "decorate_eat/watermelonjuice.png"), 630, 400, 0.7f, 1, "juice");
    expectPlaced(one(screen, "decorate_eat/watermelonjuice1.png"), 630, 400, 0.7f, 3, "juice front");
    expectPlaced(one(screen, "decorate_eat/glass_cup1.png"), 630, 400, 0.7f, 3, "glass front");
    expectPlaced(one(screen, "category/straw/straw0.png"), 600, 465, 0.7f, 2, "straw");
    // The picture is on the table, as the line above its straw shows, but the getter is filled
    // only for juice, where the front belongs to the decor container.
    EXPECT_EQ(screen->getGlassFront(), nullptr);
    EXPECT_EQ(screen->getFruitSlice(), nullptr);
    // The right edge is 450 + 686 = 1136, the window's width. The top is 140 + 588 = 728, which
    // leaves 40 free below the upper edge.
    EXPECT_EQ(screen->getDropRect(), engine::Rect(450, 140, 1136 - 450, 768 - 180));
}

TEST_F(FinalTable, AfterPancakesThePancakeIsTheDecoratedPicture) {
    PancakeDecoration::pan_Plate = "pancake/category/plate/plate3.png";
    open(ChooseStep::kPancakes);
    EXPECT_TRUE(shows(screen->getPancakeDish(), DecorationLayer::picturePath()));
    // The mirror of the egg case: the whole-window picture goes to (350, 255), the default pancake
    // to (502.5, 190).
    expectPlaced(screen->getPancakeDish(), 350, 255, 0.7f, 2, "pancake");
    EXPECT_TRUE(shows(screen->getEggDish(), "eggs/decor/bear7.png"));
    expectPlaced(screen->getEggDish(), 803.5f, 220, 0.6f, 2, "egg");
    EXPECT_TRUE(shows(screen->getPancakePlate(), "pancake/category/plate/plate3.png"));
}

TEST_F(FinalTable, AfterJuiceTheGlassIsTintedAndDressed) {
    open(ChooseStep::kJuice, kSticker, kStraw, kSlice, kUmbrella);
    EXPECT_TRUE(shows(screen->getPancakeDish(), "pancake/2/pancake2.png"));
    EXPECT_TRUE(shows(screen->getEggDish(), "eggs/decor/bear7.png"));
    // The tinted juice pictures are drawn from textures of their own.
    EXPECT_TRUE(showing(screen, "decorate_eat/watermelonjuice.png").empty());
    EXPECT_TRUE(showing(screen, "decorate_eat/watermelonjuice1.png").empty());
    int juices = 0;
    // The tinted sprites cannot be found by file name, so they are recognised by the glass's
    // position and the size 200 x 300. The glass back shares both and is skipped by its texture.
    // The glass front is a child of the decor container and does not turn up here.
    for (engine::Node* child : screen->getChildren()) {
        auto* sprite = dynamic_cast<engine::Sprite*>(child);
        if (!sprite || sprite->getPosition() != engine::Vec2(630, 400) ||
            sprite->getContentSize() != engine::Size(200, 300))
            continue;
        if (sprite->getTexture() == cached("decorate_eat/glass_cup.png")) continue;
        ++juices;
        EXPECT_TRUE(sprite->getLocalZOrder() == 1 || sprite->getLocalZOrder() == 2);
    }
    EXPECT_EQ(juices, 2);
    EXPECT_FALSE(engine::Harness::logContains("gives no juice colour"));
    expectPlaced(one(screen, kStraw), 600, 465, 0.7f, 2, "straw");
    // The chosen straw takes the place of the default one and is not added to it.
    EXPECT_TRUE(showing(screen, LastDecoration::kDefaultStraw).empty());
    EXPECT_TRUE(shows(screen->getGlassFront(), "decorate_eat/glass_cup1.png"));
    // Being in the decor container decides what next writes: glass front and slice are in it,
    // while straw, sticker and umbrella are children of the screen.
    EXPECT_EQ(screen->getGlassFront()->getParent(), screen->getDecorContainer());
    expectPlaced(screen->getGlassFront(), 630, 400, 0.7f, 3, "glass front");
    expectPlaced(one(screen, kSticker), 630, 400, 0.7f, 3, "sticker");
    EXPECT_TRUE(shows(screen->getFruitSlice(), kSlice));
    EXPECT_EQ(screen->getFruitSlice()->getParent(), screen->getDecorContainer());
    expectPlaced(screen->getFruitSlice(), 570, 500, 0.7f, 1, "slice");
    expectPlaced(one(screen, kUmbrella), 700, 485, 0.7f, 1, "umbrella");
}

TEST_F(FinalTable, JuiceWithoutExtrasOrColourShowsOnlyTheGivenStraw) {
    // A broken catalogue entry: one tint value where three are needed.
    const std::string catalogue = (root_ / "one_value.plist").string();
    std::ofstream(catalogue)
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
           "<key>fruits</key><dict><key>x</key><dict><key>hsv</key><string>30</string></dict>"
           "</dict><key>names</key><array><string>x</string></array></dict></plist>\n";
    // The catalogue is shared by all tests; the fixture reads the normal one again before and
    // after each test.
    ASSERT_TRUE(Fruit::getInstance()->readCatalogue(catalogue));
    // The catalogue has the single name "x", so 0 is the only index it offers.
    Fruit::getInstance()->setFruit(0);
    ASSERT_EQ(Fruit::getInstance()->getHsv(), std::vector<int>{30});
    open(ChooseStep::kJuice);
    EXPECT_EQ(screen->getFruitSlice(), nullptr);
    // The front comes with the choice of juice and does not depend on the extras: empty names add
    // no sprite, but the glass is complete.
    EXPECT_NE(screen->getGlassFront(), nullptr);
    EXPECT_TRUE(showing(screen, kSticker).empty());
    EXPECT_TRUE(showing(screen, kUmbrella).empty());
    EXPECT_EQ(showing(screen, LastDecoration::kDefaultStraw).size(), 1u);
    // Fewer than three tint values: the juice keeps its own colour instead of reading past the list.
    EXPECT_EQ(showing(screen, "decorate_eat/watermelonjuice.png").size(), 1u);
    EXPECT_TRUE(engine::Harness::logContains("gives no juice colour"));
}

TEST_F(FinalTable, TabsFillTheStripFromTheCategoryTable) {
    open(ChooseStep::kEggs);
    DecorAdapter* adapter = screen->getItemAdapter();
    EXPECT_EQ(adapter->getCount(), 6);  // the category pictures until a tab is chosen
    const struct {
        int tab;
        const char* key;
        int count;
        const char* last;
    } tabs[] = {
        {0, "meatfood", 15, "main/category/icon_meatfood/icon_meatfood14.png"},
        {1, "dessert", 22, "main/category/icon_dessert/icon_dessert21.png"},
        {2, "mfruits", 21, "main/category/icon_mfruits/icon_mfruits20.png"},
        {3, "background", 12, "main/category/icon_background/icon_background11.png"},
        {4, "tablecloth", 12, "main/category/icon_tablecloth/icon_tablecloth11.png"},
        {5, "toys", 12, "main/category/icon_toys/icon_toys11.png"},
    };
    for (const auto& t : tabs) {
        tapTab(t.tab);
        // The key is checked as well as the count, because the last three categories all have 12
        // items and the count could not tell them apart.
        EXPECT_EQ(screen->getCategoryKey(), t.key);
        EXPECT_EQ(adapter->getIconName(), t.key);
        EXPECT_EQ(adapter->getCount(), t.count) << t.key;
        EXPECT_EQ(screen->getItemGrid()->m_cells.size(), size_t(t.count)) << t.key;
    }
    EXPECT_EQ(effectCount("select.mp3"), 6);

    // The layout's tabs beyond the six categories are hidden and do nothing.
    for (const char* extra : {"tab6", "tab7"}) {
        engine::Node* tab = engine::Harness::find(extra);
        ASSERT_NE(tab, nullptr) << extra;
        EXPECT_FALSE(tab->isVisible()) << extra;
        // The tap goes to the hidden tab on purpose. Strip, key and sound count must stay as the
        // toys tab left them.
        h.tapNode(tab);
        h.advance(1.0);
    }
    EXPECT_EQ(adapter->getCount(), 12);
    EXPECT_EQ(screen->getCategoryKey(), "toys");
    EXPECT_EQ(effectCount("select.mp3"), 6);
}

TEST_F(FinalTable, APickedItemFliesInFromTheTappedCellOnAnyScreenShape) {
    // With an offset, positions inside a parent and positions on the screen may differ, so a start
    // point taken from the wrong coordinate space shows up. It is set before open() so that the
    // screen is laid out with it.
    visibleFit::WBVisibleFit::getOffset() = engine::Size(88, 64);
    open(ChooseStep::kEggs);
    // Cell and item have different parents, so their own positions cannot be compared directly;
    // both are converted through their parent to world space.
    auto world = [](const engine::Node* n) { return n->getParent()->convertToWorldSpace(n->getPosition()); };
    const struct {
        int tab;
        const char* what;
    } picks[] = {{0, "meat food"}, {1, "dessert"}, {5, "toy"}};
    for (const auto& p : picks) {
        tapTab(p.tab);
        engine::MenuItem* cell = screen->getItemGrid()->m_cells.at(2);
        // A copy taken before the tap. Meat food and toy are sprites that exist already and have
        // getters, but a dessert is a new child, found as the one missing from this copy.
        const engine::Vector<engine::Node*> before = screen->getDecorContainer()->getChildren();
        h.tapNode(cell);
        engine::Node* flying = p.tab == 0 ? screen->getMeatFood() : p.tab == 5 ? screen->getToy() : nullptr;
        for (engine::Node* child : screen->getDecorContainer()->getChildren())
            if (!flying && !before.contains(child)) flying = child;
        ASSERT_NE(flying, nullptr) << p.what;
        EXPECT_EQ(world(flying), world(cell)) << p.what << " starts on the tapped cell";
        // Lets the flight end before the next tab is tapped.
        h.advance(0.45);
    }
}

TEST_F(FinalTable, MeatFoodFliesOntoOneExtraPlate) {
    open(ChooseStep::kEggs);
    pick(0, 3);
    engine::Sprite* food = screen->getMeatFood();
    EXPECT_TRUE(food->isVisible());
    EXPECT_TRUE(screen->getExtraPlate()->isVisible());
    EXPECT_TRUE(LastDecoration::isShowPlate);
    EXPECT_TRUE(shows(food, "main/category/meatfood/meatfood3.png"));
    // Next stays off during the flight, as it writes the table as it stands and would catch the
    // item halfway.
    EXPECT_FALSE(next()->isEnabled());
    EXPECT_NE(food->getPosition(), engine::Vec2(452.5f, 346.5f));  // from the cell
    h.advance(0.42);
    EXPECT_EQ(food->getPosition(), engine::Vec2(452.5f, 346.5f));
    EXPECT_TRUE(next()->isEnabled());

    // The second choice changes the picture of the same sprite, so the pointer taken above stays
    // good and the flight starts over from the cell.
    pick(0, 5);
    EXPECT_TRUE(shows(food, "main/category/meatfood/meatfood5.png"));
    EXPECT_NE(food->getPosition(), engine::Vec2(452.5f, 346.5f));  // flying again
    h.advance(0.42);
    EXPECT_EQ(food->getPosition(), engine::Vec2(452.5f, 346.5f));
    EXPECT_EQ(showing(screen, "main/plate.png").size(), 2u);  // the extra plate and the hidden toy
    // One child with the new picture: choosing again replaces the meat food and does not pile it
    // up.
    EXPECT_EQ(showing(screen->getDecorContainer(), "main/category/meatfood/meatfood5.png").size(), 1u);
}

TEST_F(FinalTable, DessertsAndFruitsLandInTheirAreasAndStayDraggable) {
    open(ChooseStep::kEggs);
    const struct {
        int tab;
        const char* picture;
        float x0, x1, y0, y1;
    } kinds[] = {
        {1, "main/category/dessert/dessert4.png", 708.5f, 907.5f, 320.5f, 419.5f},
        {2, "main/category/mfruits/mfruit4.png", 530, 729, 140, 239},
    };
    for (const auto& k : kinds) {
        for (unsigned seed : {1u, 2u, 3u}) {
            // Seeding twice with the same value lets the test draw the two numbers the screen will
            // draw, the first for x and the second for y. This needs nothing else to draw from the
            // generator between the second seeding and the placing.
            seedRandom(seed);
            const int r1 = randomRaw(), r2 = randomRaw();
            seedRandom(seed);
            pick(k.tab, 4);
            h.advance(0.42);
            std::vector<engine::Sprite*> placed = showing(screen->getDecorContainer(), k.picture);
            ASSERT_FALSE(placed.empty());
            // Each round adds another piece of the same picture, and the newest is the last among
            // the children.
            auto* piece = dynamic_cast<wbSprite::MoveSprite*>(placed.back());
            ASSERT_NE(piece, nullptr);
            EXPECT_EQ(piece->getLocalZOrder(), 4);
            const engine::Vec2 at = piece->getPosition();
            // For a dessert the x offset runs from -50 to 149: remainder 0 gives 708.5 and 199
            // gives 907.5. The y offset runs from -50 to 49, so 320.5 to 419.5. Fruits add the
            // remainder to the corner (530, 140) and end at (729, 239).
            const float x = k.tab == 1 ? 758.5f + (r1 % 200 - 50) : 530.f + r1 % 200;
            const float y = k.tab == 1 ? 370.5f + (r2 % 100 - 50) : 140.f + r2 % 100;
            EXPECT_EQ(at, engine::Vec2(x, y));
            EXPECT_TRUE(at.x >= k.x0 && at.x <= k.x1 && at.y >= k.y0 && at.y <= k.y1) << k.picture;
        }
    }
    // Dragged, it stays where let go, held inside the drop rectangle.
    wbSprite::MoveSprite* piece = dynamic_cast<wbSprite::MoveSprite*>(
        showing(screen->getDecorContainer(), "main/category/dessert/dessert4.png").back());
    const engine::Vec2 from = piece->getPosition();
    // The step is small enough to stay in the drop rectangle from any landing point: at most 907.5
    // + 60 = 967.5 and 419.5 + 40 = 459.5. The piece must therefore end exactly where it was let
    // go.
    h.drag(from, from + engine::Vec2(60, 40), 4);
    h.advance(0.5);
    EXPECT_EQ(piece->getPosition(), from + engine::Vec2(60, 40));
    // The target lies left of 450 and below 140, so both lower limits of the drop rectangle have
    // to hold the piece.
    h.drag(piece->getPosition(), {100, 40}, 8);
    h.advance(0.5);
    EXPECT_GE(piece->getPositionX(), 450);
    EXPECT_GE(piece->getPositionY(), 140);
}

TEST_F(FinalTable, BackgroundTableclothAndResetRestoreTheTable) {
    open(ChooseStep::kEggs);
    pick(3, 2);
    // A background has no flight to wait for, so next is not blocked, unlike with meat food.
    EXPECT_TRUE(next()->isEnabled());  // at once
    EXPECT_EQ(screen->getBgName(), "main/category/background/background2.jpg");
    EXPECT_TRUE(shows(screen->getBgSprite(), "main/category/background/background2.jpg"));

    pick(4, 1);
    EXPECT_TRUE(next()->isEnabled());
    // The first cloth moves the placemat from its starting place at (846.5, 191.5) to (480, 200).
    EXPECT_EQ(screen->getPlacemat()->getPosition(), engine::Vec2(480, 200));
    EXPECT_TRUE(shows(screen->getPlacemat(), "main/category/tablecloth/tablecloth1.png"));
    // The shift by one is a marker: if the second cloth set the position again, it would be back
    // at (480, 200).
    screen->getPlacemat()->setPosition(481, 201);  // a second cloth only changes the picture
    pick(4, 4);
    EXPECT_EQ(screen->getPlacemat()->getPosition(), engine::Vec2(481, 201));
    EXPECT_EQ(screen->getPlacematName(), "main/category/tablecloth/tablecloth4.png");

    // Meat food, toy and dessert are all put out so that reset has both kinds to deal with:
    // sprites it must hide and one it must remove.
    pick(0, 1);
    h.advance(0.5);
    pick(5, 2);
    h.advance(0.5);
    pick(1, 0);
    h.advance(0.5);
    EXPECT_TRUE(screen->getToy()->isVisible());
    EXPECT_EQ(screen->getToyName(), "main/category/toys/toys2.png");

    h.tapNode(engine::Harness::find("btn_reset"));
    h.advance(0.5);
    // Reset asks first, and the table changes only after the confirmation.
    h.tapNode(engine::Harness::find("btn_yes"));
    h.advance(0.5);
    EXPECT_EQ(effectCount("reset.mp3"), 1);
    EXPECT_EQ(screen->getBgName(), "main/bg.png");
    EXPECT_EQ(screen->getPlacematName(), "main/placemat.png");
    EXPECT_TRUE(shows(screen->getPlacemat(), "main/placemat.png"));
    EXPECT_EQ(screen->getPlacemat()->getPosition(), engine::Vec2(846.5f, 191.5f));
    for (engine::Sprite* hidden : {screen->getExtraPlate(), screen->getMeatFood(), screen->getToy()})
        EXPECT_FALSE(hidden->isVisible());
    EXPECT_FALSE(LastDecoration::isShowPlate);
    engine::Sprite* decor = screen->getDecorContainer();
    // The sprites the screen holds on to must survive the clearing of the container, as later
    // picks reuse the meat food and next draws the dishes.
    EXPECT_EQ(decor->getChildrenCount(), 3u);  // meat food and both dishes; the dessert gone
    for (engine::Sprite* kept : {screen->getMeatFood(), screen->getPancakeDish(), screen->getEggDish()}) {
        EXPECT_EQ(kept->getParent(), decor);
        EXPECT_EQ(kept->getLocalZOrder(), 2);
    }
    EXPECT_EQ(screen->getToyName(), "main/category/toys/toys2.png");  // next clears it
}

TEST_F(FinalTable, ResetAfterJuiceKeepsTheGlassFrontAndSlice) {
    open(ChooseStep::kJuice, "", kStraw, kSlice, "");
    // Calls the confirmation's handler directly, without the dialog. The null sender shows that
    // the handler gets by without it.
    screen->onYesClickd(nullptr);
    engine::Sprite* decor = screen->getDecorContainer();
    // Meat food, both dishes, the glass front and the slice.
    EXPECT_EQ(decor->getChildrenCount(), 5u);
    EXPECT_EQ(screen->getGlassFront()->getParent(), decor);
    EXPECT_EQ(screen->getGlassFront()->getLocalZOrder(), 3);
    EXPECT_EQ(screen->getFruitSlice()->getParent(), decor);
    // The slice starts at 1 when the table is built and comes back at 2 after a reset, level with
    // the dishes; the glass front keeps its 3.
    EXPECT_EQ(screen->getFruitSlice()->getLocalZOrder(), 2);
}

// Builds the expected picture from the listed files, places, scales and layers, renders it the
// same way, and compares it with the saved one pixel by pixel. A dish that is missing, moved or in
// the wrong layer shows up, and so does something that should have been left out.
TEST_F(FinalTable, NextWritesTheDishesOfTheTableAsTheyStandAndNothingElse) {
    struct Placed {
        std::string file;
        float x, y, scale;
        int z;
    };
    const std::string dish = DecorationLayer::picturePath();
    const struct {
        const char* what;
        int choice;
        bool meatFood;
        // The order matters where the z values are equal, since sprites of one layer are drawn in
        // the order they were added. In the juice case the slice is listed last but has z 1, so it
        // is drawn beneath the rest.
        std::vector<Placed> drawn;  // in the order they were put on the table
        engine::Vec2 leftOut;       // a point where only the screen's own pictures are
    } cases[] = {
        {"eggs, with meat food",
         ChooseStep::kEggs,
         true,
         {{"main/category/meatfood/meatfood3.png", 452.5f, 346.5f, 1, 2},
          {LastDecoration::kDefaultPancake, 502.5f, 190, 0.7f, 2},
          {dish, 723, 270, 0.6f, 2}},
         {652, 346}},  // the extra plate
        {"pancakes",
         ChooseStep::kPancakes,
         false,
         {{LastDecoration::kDefaultEgg, 803.5f, 220, 0.6f, 2}, {dish, 350, 255, 0.7f, 2}},
         {502.5f, 190}},  // the pancake plate
        {"juice",
         ChooseStep::kJuice,
         false,
         {{LastDecoration::kDefaultPancake, 502.5f, 190, 0.7f, 2},
          {LastDecoration::kDefaultEgg, 803.5f, 220, 0.6f, 2},
          {LastDecoration::kGlassFront, 630, 400, 0.7f, 3},
          {kSlice, 570, 500, 0.7f, 1}},
         {720, 500}},  // the umbrella
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        h.start();
        // The case before ended with next overwriting this file, so the known dish is written
        // again for each case.
        writeDish();
        // The extras are passed for every dish, but the expected picture has the slice for juice
        // only, which also shows that the other dishes ignore them.
        open(c.choice, kSticker, kStraw, kSlice, kUmbrella);
        if (c.meatFood) {
            pick(0, 3);
            h.advance(1.0);  // landed, wiggle done
        }
        // The same pictures drawn afresh where the table puts them, before next rewrites the dish.
        engine::Node* expected = engine::Node::create();
        for (const Placed& p : c.drawn) {
            engine::Sprite* sprite = engine::Sprite::create(p.file);
            ASSERT_NE(sprite, nullptr) << p.file;
            sprite->setPosition(p.x, p.y);
            sprite->setScale(p.scale);
            expected->addChild(sprite, p.z);
        }
        engine::RenderTexture* target = engine::RenderTexture::create(1136, 768);
        target->render(expected);
        ASSERT_TRUE(target->saveFile("expected.png", engine::RenderTexture::FileFormat::PNG, true));

        h.tapNode(next());
        // Next writes to the same path the decorated dish was read from, so from here on the file
        // holds the whole table.
        engine::Image* saved = engine::Image::loadFile(dish);
        engine::Image* want =
            engine::Image::loadFile(engine::FileUtils::getInstance().writablePath() + "expected.png");
        ASSERT_NE(saved, nullptr);
        ASSERT_NE(want, nullptr);
        EXPECT_TRUE(saved->hadAlpha());
        ASSERT_EQ(saved->width(), 1136);  // the window
        ASSERT_EQ(saved->height(), 768);
        int differing = 0, opaque = 0;
        for (int y = 0; y < 768; ++y)
            for (int x = 0; x < 1136; ++x) {
                // The count goes up for differing pixels only, and the message appears when it was
                // still 0, so a bad picture reports one position and not thousands.
                if (saved->pixel(x, y) != want->pixel(x, y) && differing++ == 0)
                    ADD_FAILURE() << "first difference at pixel (" << x << ", " << y << ")";
                opaque += want->pixel(x, y).a == 255;
            }
        EXPECT_EQ(differing, 0);
        // Two empty pictures would match as well; this makes sure that the comparison had
        // something to compare.
        EXPECT_GT(opaque, 10000);  // the reference holds the dishes
        // Table points count y from the bottom and image rows from the top, so (652, 346) is
        // looked up in row 768 - 346 = 422. Alpha 0 proves that nothing was drawn there.
        for (const engine::Vec2& clear : {c.leftOut, engine::Vec2(100, 320)})  // and the table
            EXPECT_EQ(saved->pixel(int(clear.x), int(768 - clear.y)).a, 0) << clear.x << ", " << clear.y;
    }
}

TEST_F(FinalTable, NextPushesTheEatScreenAndBackComesHere) {
    open(ChooseStep::kEggs);
    pick(5, 3);
    h.advance(0.5);
    // Reset hides the toy but keeps its name, so next has to go by visibility and clear the name.
    // Otherwise the eat screen would bring back a toy that is no longer on the table.
    screen->getToy()->setVisible(false);  // as after a reset
    h.tapNode(next());
    h.step(2);
    // The eat screen is pushed on top and the table stays alive beneath it, so the screen pointer
    // can still be used in the checks that follow.
    ASSERT_EQ(engine::Harness::sceneStack().size(), 2u);
    auto eats = engine::Harness::findAllOfType<LastEat>();
    ASSERT_EQ(eats.size(), 1u);
    EXPECT_EQ(screen->getToyName(), "");
    EXPECT_TRUE(engine::Harness::findAllOfType<engine::ui::Button>().size() >= 1u);
    // The eat screen shows a toy as a button with the toy's picture, so its absence is checked
    // through the buttons' files.
    for (auto* button : engine::Harness::findAllOfType<engine::ui::Button>())
        EXPECT_NE(button->getNormalFile(), "main/category/toys/toys3.png");  // no toy on the eat screen
    EXPECT_EQ(effects().back(), "next page.mp3");
    EXPECT_TRUE(std::filesystem::exists(DecorationLayer::picturePath()));

    h.advance(0.5);
    h.tapNode(engine::Harness::find("btn_back"));
    h.step(2);
    EXPECT_EQ(engine::Harness::sceneStack().size(), 1u);
    // Next must work again after coming back, or the table could be left only once.
    EXPECT_TRUE(next()->isEnabled());

    // The counter-check to the first half: a visible toy does reach the eat screen, so the missing
    // button earlier was due to the hidden sprite.
    pick(5, 4);  // a toy this time, and a fresh eat screen
    h.advance(0.5);
    h.tapNode(next());
    h.step(2);
    EXPECT_EQ(engine::Harness::sceneStack().size(), 2u);
    bool toy = false;
    for (auto* button : engine::Harness::findAllOfType<engine::ui::Button>())
        toy = toy || button->getNormalFile() == "main/category/toys/toys4.png";
    EXPECT_TRUE(toy);
}

}  // namespace
