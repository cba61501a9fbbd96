// The dish screens over broken assets: each made without one of the files it
// opens gives null or a screen that runs, and leaves the engine as it was.

#include <string>

#include "../BrokenAssets.h"
#include "FinalTableFixture.h"
#include "dish/FavoriteLayer.h"
#include "dish/LastEat.h"
#include "juice/JuiceDecoration.h"
#include "recipes/EggDecoration.h"
#include "recipes/PancakeDecoration.h"

namespace {

class DishBrokenAssets : public FinalTableTest {
  protected:
    BrokenAssets assets;
};

TEST_F(DishBrokenAssets, FinalTableAndItsEatScreen) {
    assets.sweep(
        "LastDecoration",
        [] {
            return LastDecoration::createScene("category/sticker/sticker3.png", "category/straw/straw5.png",
                                               "", "category/umbrella/umbrella2.png");
        },
        h);
    assets.sweep(
        "LastEat",
        [] {
            return LastEat::create("main/bg.png", LastDecoration::kEatCover, LastDecoration::kPlacemat,
                                   "category/umbrella/umbrella2.png", "category/straw/straw5.png",
                                   "category/sticker/sticker3.png", "main/category/toys/toys4.png");
        },
        h);
}

TEST_F(DishBrokenAssets, FavouritesAlbum) {
    assets.sweep(
        "FavoriteLayer", [] { return FavoriteLayer::createScene(); }, h);
}

// A decoration layout without the item strip's panel: every decoration screen
// refuses to be made, and what the base made before it found out is gone.
TEST_F(DishBrokenAssets, DecorationLayoutWithoutTheStripPanel) {
    const std::string layout = "juice/studio/decoration2.csb";
    std::string text = BrokenAssets::original(layout);
    const size_t panel = text.find("<node kind=\"Layout\" name=\"icon_bg\"");
    ASSERT_NE(panel, std::string::npos);
    text.erase(panel, text.find('\n', panel) - panel);
    assets.replace(layout, text);
    const std::pair<const char*, BrokenAssets::Make> screens[] = {
        {"PancakeDecoration", [] { return PancakeDecoration::createScene(); }},
        {"EggDecoration", [] { return EggDecoration::createScene(); }},
        {"JuiceDecoration", [] { return JuiceDecoration::createScene(); }},
        {"LastDecoration",
         [] { return LastDecoration::createScene("", "category/straw/straw5.png", "", ""); }},
    };
    for (const auto& [name, make] : screens) {
        EXPECT_FALSE(assets.expectNothingLeft(std::string(name) + " without \"icon_bg\"", make, h)) << name;
    }
    EXPECT_TRUE(
        engine::Harness::logContains("DecorationLayer: the containers or the item strip could not be built"));
    assets.restore(layout);
}

}  // namespace
