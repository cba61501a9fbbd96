// The egg road from the menu home: mould, pan, a burnt egg and a good one,
// decoration, the final table, eating, and back at the recipe choice.

#include "RoadFixture.h"
#include "dish/LastDecoration.h"
#include "engine/render/Texture.h"
#include "recipes/EggStep3.h"
#include "recipes/EggStep4.h"

namespace {

using engine::Harness;
using engine::Vec2;

class EggRoad : public RoadTest {
  protected:
    /// Oil poured by a tilt, the stove on, the egg into the mould and cracked.
    void fillThePan() {
        h.advance(1.7);
        placeOn("bottle", "mould");
        h.accelerate(-0.9);
        h.advance(3.6);
        tap("stove_button");
        h.advance(0.2);
        placeOn("egg", "mould");
        h.advance(0.2);
        tap("egg");
    }
};

TEST_F(EggRoad, FromTheMenuHomeToTheTableAndBackToTheChoice) {
    chooseDish("@choose/eggs.png");
    ASSERT_NE(arrives<EggStep1>(1), nullptr);
    h.advance(0.6);
    tap("@eggs/step1/icon/btn_duck.png");
    h.advance(0.5);
    tap("btn_next");
    ASSERT_NE(arrives<EggStep2>(1), nullptr);
    EXPECT_EQ(EggStep1::shape_Name, "duck");

    // Left too long on the stove: burnt, and the pan again.
    fillThePan();
    ASSERT_NE(arrives<EggStep3>(2), nullptr);
    h.advance(9.2);
    ASSERT_NE(onScreen<EggStep3>(), nullptr);
    EXPECT_FALSE(onScreen<EggStep3>()->isInTime());
    placeOn("spatula", "egg");
    ASSERT_NE(arrives<EggStep2>(1), nullptr);

    fillThePan();
    ASSERT_NE(arrives<EggStep3>(2), nullptr);
    h.advance(5.8);
    placeOn("spatula", "egg");
    ASSERT_NE(onScreen<EggStep3>(), nullptr);
    EXPECT_TRUE(onScreen<EggStep3>()->isInTime());
    h.advance(0.6);
    tap("btn_next");
    ASSERT_NE(arrives<EggStep4>(1), nullptr);
    EggDecoration* decoration = arrives<EggDecoration>(4.5);
    ASSERT_NE(decoration, nullptr);

    // A piece of each kind, then a plate.
    h.advance(0.6);
    pick("tab0", "@eggs/category/icon_meats/icon_meats0.png");
    pick("tab1", "@eggs/category/icon_fruits/icon_fruits1.png");
    pick("tab2", "@eggs/category/icon_candy/icon_candy2.png");
    pick("tab3", "@eggs/category/icon_face/icon_face0.png");
    pick("tab4", "@eggs/category/icon_plates/icon_plates2.png");
    EXPECT_EQ(decoration->getDecorContainer()->getChildrenCount(), 5u) << "the egg and four stickers";
    EXPECT_TRUE(shows(decoration->getPlate(), "eggs/category/plates/plates2.png"));
    const Vec2 eggAt = Harness::centreOf(decoration->getEgg());
    tap("btn_next");
    LastDecoration* table = arrives<LastDecoration>(1);
    ASSERT_NE(table, nullptr);

    // The final table: the egg just made on the plate picked, the pancake the default one.
    EXPECT_TRUE(shows(table->getEggDish(), DecorationLayer::picturePath()));
    EXPECT_TRUE(shows(table->getEggPlate(), "eggs/category/plates/plates2.png"));
    EXPECT_TRUE(shows(table->getPancakeDish(), LastDecoration::kDefaultPancake));
    const engine::Texture* dish = table->getEggDish()->getTexture();
    const float windowHeight = engine::Director::instance().getWindowSize().height;
    EXPECT_GT(dish->texel(int(eggAt.x), int(windowHeight - eggAt.y)).a, 128) << "the egg is in the picture";
    h.advance(0.8);
    pick("tab0", "@main/category/icon_meatfood/icon_meatfood1.png");
    pick("tab1", "@main/category/icon_dessert/icon_dessert2.png");
    EXPECT_TRUE(LastDecoration::isShowPlate);
    tap("btn_next");
    ASSERT_NE(arrives<LastEat>(1), nullptr);
    EXPECT_EQ(Harness::sceneStack().size(), 2u) << "the eat screen over the table";

    // Bites from the egg on its plate, the juice drunk through the straw.
    h.advance(1.0);
    const int bites = plays("eat.mp3");
    for (int i = 0; i < 3; ++i) {
        tap("@eggs/category/plates/plates2.png");
        h.advance(0.4);
    }
    EXPECT_GE(plays("eat.mp3") - bites, 2);
    drinkAndFinish("@category/straw/straw0.png");
    EXPECT_FALSE(LastDecoration::isShowPlate);
}

}  // namespace
