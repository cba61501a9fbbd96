/*
 * Runs the eat screen on its own and checks when the again button is offered, what it restores and
 * when the drinking sound stops. The drink is passed through the DrinkMode singleton, so open()
 * creates it before the screen and TearDown clears it. Eating is reported by calling onEatPercent
 * directly, while drinking is done either with real touches or by calling onDrinkFinished.
 */
#include "RecipeFixture.h"
#include "engine/ui/Button.h"
#include "recipes/DrinkMode.h"
#include "recipes/PancakeEat.h"
#include "widgets/CheckEatPercent.h"
#include "widgets/ShadeSprite.h"

namespace {

using engine::Harness;
using engine::Vec2;

class Eating : public RecipeTest {
  protected:
    /// The eat screen with the drink (or none for -1), after its first frames.
    PancakeEat* open(int drink) {
        // Must come before create(), which has no argument for the drink: the screen finds it
        // through the singleton.
        DrinkMode::getInstance()->createDinkNode(drink);
        PancakeEat* eat = PancakeEat::create("pancake/0/bg.jpg", "PNG/show/tap_to_eat.png",
                                             "pancake/2/plate1.png", "pancake/0/tablecloth.png", "");
        EXPECT_NE(eat, nullptr);
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(eat);
        engine::Director::instance().runScene(scene);
        h.step(2);
        return eat;
    }
    void TearDown() override {
        // The singleton outlives the test, so a drink left in it would turn up in the next one.
        DrinkMode::getInstance()->createDinkNode(-1);
        RecipeTest::TearDown();
    }
    // Counts the playing effects by name, so two loops running at once show up as 2 where a yes or
    // no would hide them.
    static int drinkSoundsPlaying() {
        int n = 0;
        for (unsigned id : sounds().playingEffects())
            if (sounds().effectName(id) == PancakeEat::kDrinkSound) ++n;
        return n;
    }
};

TEST_F(Eating, TheAgainButtonNeedsTheDishEatenAndTheDrinkEmpty) {
    enum Event { Eat075, Eat080, DrinkEmpty };
    // Eaten means more than three quarters: 0.75 is not enough and 0.8 is. Both conditions are
    // needed, in either order.
    const struct {
        const char* what;
        int drink;
        std::vector<Event> events;
        bool offered;
    } cases[] = {
        {"no drink, exactly three quarters", -1, {Eat075}, false},
        {"no drink, eaten", -1, {Eat080}, true},
        {"drink, eaten only", 3, {Eat080}, false},
        {"drink, emptied only", 3, {DrinkEmpty}, false},
        {"drink, eaten then emptied", 3, {Eat080, DrinkEmpty}, true},
        {"drink, emptied then eaten", 3, {DrinkEmpty, Eat080}, true},
        {"drink, emptied, three quarters", 3, {DrinkEmpty, Eat075}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        h.start();
        PancakeEat* eat = open(c.drink);
        ASSERT_NE(eat, nullptr);
        // Without a drink, that half of the condition is met from the start, so eating alone
        // brings the button.
        EXPECT_EQ(eat->isDrinkDone(), c.drink < 0);
        for (Event e : c.events) {
            if (e == DrinkEmpty)
                eat->onDrinkFinished(eat->getDrink());
            else
                eat->onEatPercent(e == Eat080 ? 0.8f : 0.75f);
        }
        EXPECT_EQ(eat->getAgainButton() != nullptr, c.offered);
        if (!c.offered) continue;
        eat->onEatPercent(0.9f);
        const size_t buttons =
            Harness::findAll([](engine::Node* n) { return n->getName() == "btn_again"; }).size();
        EXPECT_EQ(buttons, 1u) << "a further report adds no second button";
    }
}

TEST_F(Eating, EatAgainRestoresTheDishAndTheDrink) {
    PancakeEat* eat = open(12);
    ShadeSprite* drink = eat->getDrink();
    ASSERT_NE(drink, nullptr);
    // Hold the drink until it is empty: 110 points at 30 a second.
    h.touchDown(0, Harness::centreOf(drink));
    EXPECT_EQ(drinkSoundsPlaying(), 1);
    // 110 / 30 is about 3.67 s, so 3.8 s is just past the end while the finger is still down.
    h.advance(3.8);
    EXPECT_TRUE(eat->isDrinkDone());
    EXPECT_EQ(drinkSoundsPlaying(), 0) << "the end stops the sound";
    EXPECT_EQ(drink->getSrcSprite()->getOpacity(), 0);
    h.touchUp(0, Harness::centreOf(drink));
    eat->onEatPercent(0.8f);
    engine::ui::Button* again = eat->getAgainButton();
    ASSERT_NE(again, nullptr);
    // The first tap comes while the button is still moving and must do nothing. After 1.05 s the
    // same tap works.
    h.tapNode(again);
    EXPECT_EQ(eat->getAgainButton(), again) << "not armed while it drops in";
    h.advance(1.05);
    h.tapNode(again);
    // The screen lets go of the button at once, but the node stays in the scene until its slide
    // out ends, so its removal is checked by name later.
    EXPECT_EQ(eat->getAgainButton(), nullptr);
    EXPECT_FALSE(eat->isEaten());
    EXPECT_FALSE(eat->isDrinkDone());
    EXPECT_EQ(drink->getSrcSprite()->getOpacity(), 255);
    h.advance(1.1);
    EXPECT_EQ(Harness::find("btn_again"), nullptr) << "slid out and removed";
    // Drinkable again.
    h.touchDown(0, Harness::centreOf(drink));
    EXPECT_EQ(drinkSoundsPlaying(), 1);
    h.touchUp(0, Harness::centreOf(drink));
    EXPECT_EQ(drinkSoundsPlaying(), 0);
}

TEST_F(Eating, TheDrinkLoopNeverOutlivesItsFinger) {
    PancakeEat* eat = open(0);
    ShadeSprite* drink = eat->getDrink();
    const Vec2 at = Harness::centreOf(drink);
    h.touchDown(0, at);
    // The second finger lands 5 points away, still on the glass. The count must stay at 1 and not
    // rise to 2.
    h.touchDown(1, at + Vec2(5, 5));
    EXPECT_EQ(drinkSoundsPlaying(), 1) << "the second finger's loop replaces the first";
    h.touchUp(1, at + Vec2(5, 5));
    EXPECT_EQ(drinkSoundsPlaying(), 0);
    h.touchDown(2, at);
    h.touchCancel(2);
    EXPECT_EQ(drinkSoundsPlaying(), 0) << "a cancel ends like a lift";
    EXPECT_FALSE(eat->isDrinkDone());
    h.touchDown(3, at);
    ASSERT_EQ(drinkSoundsPlaying(), 1);
    // Finger 3 is still down and never lifted, so only leaving the scene can stop the loop.
    engine::Director::instance().replaceScene(engine::Scene::create());
    h.step(3);
    EXPECT_EQ(drinkSoundsPlaying(), 0) << "leaving stops it";
}

}  // namespace
