// The juice glass decoration: one place per category, reset, and the four
// names handed to the final table.

#include <gtest/gtest.h>

#include "JuiceFixture.h"
#include "app/Dialog.h"
#include "dish/LastDecoration.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "juice/JuiceDecoration.h"
#include "widgets/ZRGridView.h"

using engine::Harness;

// Each test starts with the decoration as the running scene and calls its handlers directly, so no
// list or grid cell has to be hit by a touch. Choices go through pick, which needs a tab before an
// item, and end with next, which settles the names.
class JuiceDecorationTest : public JuiceTest {
  protected:
    void SetUp() override {
        JuiceTest::SetUp();
        engine::Scene* scene = JuiceDecoration::createScene();
        ASSERT_NE(scene, nullptr);
        engine::Director::instance().runScene(scene);
        // The scene has to run for a moment before the search. The size check then makes sure that
        // screen is the only decoration alive.
        h.step(2);
        auto screens = Harness::findAllOfType<JuiceDecoration>();
        ASSERT_EQ(screens.size(), 1u);
        screen = screens[0];
    }
    /// A tab chosen, then item i of the strip picked.
    void pick(int tab, int i) {
        screen->getItemGrid()->setVisible(true);
        // The third argument is the index that counts. Tabs 0 to 3 stand for umbrella, fruit
        // slice, sticker and straw, and the item index goes into the file name: pick(0, 5) gives
        // category/umbrella/umbrella5.png.
        screen->onListViewClick(0, nullptr, tab);
        screen->onGridViewClicked(0, nullptr, i);
        h.advance(0.7);
    }
    /// Next pressed: the names are final at once; the final table runs from the next frame.
    void next() { screen->onNextClicked(nullptr, engine::ui::TouchPhase::ENDED); }
    // Compares texture pointers, not pixels: a sprite matches when it uses the very texture that
    // the cache holds under this file name. A null sprite counts as not showing it.
    static bool shows(const engine::Sprite* sprite, const std::string& file) {
        return sprite && sprite->getTexture() == engine::TextureCache::getInstance().get(file);
    }

    // Found in the running scene by SetUp and not owned here. Once next has been followed by
    // stepped frames, LastDecoration takes over, so tests read the names before that.
    JuiceDecoration* screen = nullptr;
};

TEST_F(JuiceDecorationTest, TheGlassStandsWithTheFirstStrawAndOnlyTheSliceIsInThePicture) {
    EXPECT_TRUE(screen->getStraw()->isVisible());
    EXPECT_TRUE(shows(screen->getStraw(), JuiceDecoration::kFirstStraw));
    for (engine::Sprite* hidden : {screen->getSticker(), screen->getUmbrella(), screen->getFruitSlice()})
        EXPECT_FALSE(hidden->isVisible());
    EXPECT_EQ(screen->getFruitSlice()->getParent(), screen->getDecorContainer());
    EXPECT_EQ(screen->getDecorContainer()->getChildrenCount(), 1u);
    EXPECT_EQ(Harness::findAll([](engine::Node* n) { return n->getName() == "drink"; }).size(), 2u);
    EXPECT_EQ(model().getDecs().size(), 4u) << "glass, both juice layers and the front";
}

// The straw is the one category with a value from the start, so it alone has a name when nothing
// was picked. The names are checked before any frame is stepped.
TEST_F(JuiceDecorationTest, NextWithoutPicksPassesOnlyTheStraw) {
    next();
    EXPECT_EQ(screen->getStickerName(), "");
    EXPECT_EQ(screen->getUmbrellaName(), "");
    EXPECT_EQ(screen->getFruitSliceName(), "");
    EXPECT_EQ(screen->getStrawName(), JuiceDecoration::kFirstStraw);
    h.step(2);
    EXPECT_EQ(Harness::findAllOfType<LastDecoration>().size(), 1u);
}

// Two umbrellas in a row show that the later pick wins within a category, 5 over 3. The picks from
// tabs 1 and 3 then have to leave umbrella5.png alone, both before and after next.
TEST_F(JuiceDecorationTest, APickReplacesItsCategorysPictureOnly) {
    pick(0, 3);
    pick(0, 5);
    EXPECT_TRUE(screen->getUmbrella()->isVisible());
    EXPECT_TRUE(shows(screen->getUmbrella(), "category/umbrella/umbrella5.png"));
    EXPECT_EQ(screen->getUmbrellaName(), "category/umbrella/umbrella5.png");
    pick(1, 2);
    pick(3, 27);
    EXPECT_EQ(screen->getFruitSliceName(), "category/jfruit/fruit2.png");
    EXPECT_EQ(screen->getStrawName(), "category/straw/straw27.png");
    EXPECT_FALSE(screen->getSticker()->isVisible());
    next();
    EXPECT_EQ(screen->getUmbrellaName(), "category/umbrella/umbrella5.png");
    EXPECT_EQ(screen->getFruitSliceName(), "category/jfruit/fruit2.png");
    EXPECT_EQ(screen->getStickerName(), "");
}

// Reset works in two stages. Confirming it hides the pictures and brings back the first straw at
// once, while the names stay as picked: sticker4.png can still be read after the reset and becomes
// empty only with next.
TEST_F(JuiceDecorationTest, ResetHidesThePicksAndNextForgetsThem) {
    pick(2, 4);
    pick(3, 6);
    pick(1, 1);
    // The dialog is made by hand and given straight to the yes handler, so the test depends on
    // neither a reset button nor a tap on the dialog.
    Dialog* reset = Dialog::create(true, DecorationLayer::kResetText);
    screen->onYesClickd(reset);
    EXPECT_FALSE(screen->getSticker()->isVisible());
    EXPECT_FALSE(screen->getFruitSlice()->isVisible());
    EXPECT_EQ(screen->getFruitSlice()->getParent(), screen->getDecorContainer())
        << "the slice survives the reset";
    EXPECT_TRUE(shows(screen->getStraw(), JuiceDecoration::kFirstStraw));
    EXPECT_EQ(screen->getStickerName(), "category/sticker/sticker4.png") << "kept until next";
    next();
    EXPECT_EQ(screen->getStickerName(), "");
    EXPECT_EQ(screen->getFruitSliceName(), "");
    EXPECT_EQ(screen->getStrawName(), JuiceDecoration::kFirstStraw);
}

TEST_F(JuiceDecorationTest, OnlyTheFourCategoriesHaveTabs) {
    for (int tab = 0; tab < 8; ++tab) {
        // All eight tab nodes must exist, since find looks them up by name; those from tab4 to
        // tab7 are merely invisible.
        engine::Node* box = Harness::find("tab" + std::to_string(tab));
        ASSERT_NE(box, nullptr) << tab;
        EXPECT_EQ(box->isVisible(), tab < 4) << tab;
    }
}

// Covers two ways of having no category: no tab chosen yet, and tab 7, which lies beyond the four
// in use. In both cases the item index 2 must not reach any picture, the straw included.
TEST_F(JuiceDecorationTest, ATapBeforeAnyTabOrOnAnUnknownTabChangesNothing) {
    screen->onGridViewClicked(0, nullptr, 2);
    screen->getItemGrid()->setVisible(true);
    screen->onListViewClick(0, nullptr, 7);
    screen->onGridViewClicked(0, nullptr, 2);
    for (engine::Sprite* hidden : {screen->getSticker(), screen->getUmbrella(), screen->getFruitSlice()})
        EXPECT_FALSE(hidden->isVisible());
    EXPECT_TRUE(shows(screen->getStraw(), JuiceDecoration::kFirstStraw));
}
