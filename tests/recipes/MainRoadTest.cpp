#include "RoadFixture.h"
#include "app/HomeScene.h"
#include "engine/render/MenuItem.h"
#include "recipes/PancakeDecoration.h"
#include "recipes/PancakeEat.h"
#include "recipes/PancakeStep1.h"
#include "recipes/PancakeStep2.h"
#include "services/AdsLoadingLayer.h"
#include "widgets/ShadeSprite.h"
#include "widgets/ZRGridView.h"

namespace {

using engine::Harness;
using engine::Vec2;

// The player's road from either home screen to eating a pancake and starting
// the next one, by touches and tilts on the manual clock.
class MainRoad : public RoadTest {
  protected:
    /// From the batter to the next pancake's first step.
    void cookAndEat();
};

TEST_F(MainRoad, HomeToEatingByTouches) {
    engine::Director::instance().runScene(HomeScene::createScene());
    h.step();
    h.advance(0.7);
    tap("btn_play");
    waitOutLoadingScreen();
    ASSERT_NE(onScreen<PancakeStep1>(), nullptr);
    cookAndEat();
}

TEST_F(MainRoad, MenuHomeThroughTheRecipeChoiceToEating) {
    chooseDish("@choose/pancake.png");
    ASSERT_NE(arrives<PancakeStep1>(1), nullptr);
    EXPECT_EQ(ChooseStep::whichChoose, ChooseStep::kPancakes);
    cookAndEat();
}

void MainRoad::cookAndEat() {
    // Batter: the top-most egg first (they overlap); the milk by a tilt.
    h.advance(1.2);
    drag("baking_powder", "bowl");
    h.advance(0.5);
    for (const char* egg : {"egg3", "egg2", "egg1"}) {
        drag(egg, "bowl");
        h.advance(0.8);
    }
    drag("milk", "bowl");
    h.accelerate(-0.8);
    h.advance(2.8);
    dragBy("whisk", {-10, 0}, 1);
    drag("whisk", "bowl", 150);
    ASSERT_NE(arrives<PancakeStep2>(1), nullptr);

    // Flour and sugar, tapped to pour this time.
    h.advance(0.7);
    drag("flour", "bowl");
    h.advance(0.6);
    drag("sugar", "bowl");
    tap("sugar");
    h.advance(2.3);
    dragBy("whisk", {-10, 0}, 1);
    drag("whisk", "bowl", 420);
    ASSERT_NE(arrives<PancakeStep3>(2.5), nullptr);

    // Three pancakes.
    h.advance(0.8);
    for (const char* butter : {"butter1", "butter2", "butter3"}) {
        SCOPED_TRACE(butter);
        drag(butter, "pan");
        if (std::string(butter) == "butter1") tap("stove_button");
        h.advance(3.1);
        dragBy("ladle", {-400, 150});
        h.advance(2.1);
        dragBy("ladle", {-380, 160});
        h.advance(4.1);
        dragBy("ladle", {-380, 160});
        h.advance(0.4);
        dragBy("ladle", {10, 0}, 6);
        if (std::string(butter) != "butter3") h.advance(2.1);
    }
    EXPECT_TRUE(PancakeStep3::isplaying);
    PancakeDecoration* decoration = arrives<PancakeDecoration>(4.5);
    ASSERT_NE(decoration, nullptr);
    EXPECT_FALSE(PancakeStep3::isplaying);

    // Decoration: a drink, then next.
    h.advance(0.6);
    tap("tab5");
    h.advance(1.0);
    h.tapNode(decoration->getItemGrid()->m_cells.at(2));
    h.advance(0.5);
    tap("btn_next");
    waitOutLoadingScreen();
    PancakeEat* eat = onScreen<PancakeEat>();
    ASSERT_NE(eat, nullptr);
    EXPECT_EQ(Harness::sceneStack().size(), 2u);
    ASSERT_NE(eat->getDrink(), nullptr);

    // Eat: bites and a drink held until it is empty.
    const int bites = plays("eat.mp3");
    h.tap(Vec2(480, 300));
    h.tap(Vec2(500, 260));
    EXPECT_EQ(plays("eat.mp3") - bites, 2);
    h.touchDown(1, Harness::centreOf(eat->getDrink()));
    h.advance(3.8);
    EXPECT_TRUE(eat->isDrinkDone());
    h.touchUp(1, Harness::centreOf(eat->getDrink()));

    // Next: a new pancake.
    h.advance(1.0);
    tap("btn_next");
    ASSERT_NE(arrives<PancakeStep1>(1), nullptr);
    EXPECT_EQ(Harness::sceneStack().size(), 1u);
}

}  // namespace
