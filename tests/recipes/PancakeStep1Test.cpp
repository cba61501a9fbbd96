/*
 * Plays the batter step with real drags, taps and tilts: ingredients go into the bowl, the milk is
 * poured, and stirring leads on to PancakeStep2. The whisk comes once five items are counted.
 * Powder and eggs count when they are dropped in, but the milk only after its pour. Time is
 * advanced to just before and just after a deadline to pin it down. The last tests take pictures
 * away and check that the step can still be left or finished.
 */
#include "../BrokenAssets.h"
#include "RecipeFixture.h"
#include "engine/events/EventDispatcher.h"
#include "engine/render/ParticleSystem.h"
#include "recipes/PancakeStep1.h"
#include "recipes/PancakeStep2.h"
#include "widgets/WBMoveSprite.h"

namespace {

using engine::Harness;
using engine::Vec2;

class BatterStep : public RecipeTest {
  protected:
    /// The step with the bowl and the ingredients in place (1.0 s of slides).
    PancakeStep1* arrive() {
        PancakeStep1* step = runStep<PancakeStep1>();
        // A little over the 1.0 s, so that rounding of frame times cannot leave a slide
        // unfinished.
        h.advance(1.05);
        return step;
    }
    static wbSprite::MoveSprite* item(const char* name) {
        return dynamic_cast<wbSprite::MoveSprite*>(Harness::find(name));
    }
    Vec2 bowlCentre(PancakeStep1* step) const {
        const engine::Rect& r = step->getBowlRect();
        return Vec2(r.getMidX(), r.getMidY());
    }
    /// Drags the ingredient into the bowl and lets go once it counted.
    void putIn(PancakeStep1* step, const char* name) {
        dragOnto(item(name), bowlCentre(step));
        // dragOnto leaves finger 0 down. The wait outlasts an egg's crack of about 0.7 s, during
        // which input is off, so the lift that follows is delivered.
        h.advance(0.75);
        h.touchUp(0, bowlCentre(step));
    }
    /// Everything in: milk tapped, its pour over, the whisk arrived.
    PancakeStep1* filled() {
        PancakeStep1* step = arrive();
        // Top-most egg first: the eggs overlap.
        for (const char* name : {"baking_powder", "egg3", "egg2", "egg1", "milk"}) putIn(step, name);
        // Dropping the carton does not count it. The tap starts a pour of about 2 s, and 2.6 s
        // also covers the whisk sliding in.
        h.tapNode(item("milk"));
        h.advance(2.6);
        return step;
    }
};

TEST_F(BatterStep, AnIngredientCountsDuringTheDragAndTheHintStopsForGood) {
    PancakeStep1* step = arrive();
    ASSERT_FALSE(step->getBowlRect().size.width == 0) << "the bowl's box is taken on arrival";
    // A release outside the bowl glides back in 0.3 s, nothing counted.
    wbSprite::MoveSprite* powder = item("baking_powder");
    const Vec2 home = powder->getPosition();
    // The last argument releases the finger at the end of the drag, which is what sends the powder
    // home.
    h.drag(Harness::centreOf(powder), Vec2(700, 600), 5, true);
    h.advance(0.35);
    EXPECT_EQ(powder->getPosition(), home);
    EXPECT_EQ(step->getItemsAdded(), 0);

    dragOnto(powder, bowlCentre(step));
    EXPECT_EQ(step->getItemsAdded(), 1) << "counted before the release";
    // Once counted it can no longer be moved, so it cannot be put in twice.
    EXPECT_FALSE(powder->isEnable());
}

TEST_F(BatterStep, EggsLandInDropOrderWithInputOffForTheCrack) {
    PancakeStep1* step = arrive();
    // The places belong to the order of dropping and not to the egg: egg3 goes first here and
    // lands at (406, 167).
    const Vec2 landing[3] = {{406, 167}, {491, 149}, {558, 188}};
    const char* order[3] = {"egg3", "egg1", "egg2"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(order[i]);
        wbSprite::MoveSprite* egg = item(order[i]);
        dragOnto(egg, bowlCentre(step), 1);
        EXPECT_EQ(step->getEggsCracked(), i + 1);
        EXPECT_FALSE(Harness::dispatchEnabled()) << "input off while it cracks";
        // The crack starts 70 points above the landing place, so the first egg is at (406, 237)
        // before it comes down.
        EXPECT_EQ(egg->getPosition(), landing[i] + Vec2(0, 70));
        EXPECT_FALSE(h.touchDown(1, Vec2(100, 100))) << "a touch is dropped";
        // Together with the next advance this brackets the crack: input is still off at 0.68 s and
        // on again at 0.73 s.
        h.advance(0.68);
        EXPECT_FALSE(Harness::dispatchEnabled());
        h.advance(0.05);
        EXPECT_TRUE(Harness::dispatchEnabled());
        EXPECT_EQ(egg->getPosition(), landing[i]);
        EXPECT_TRUE(shows(egg, "pancake/0/eggs1.png"));
        h.touchUp(0, bowlCentre(step));
    }
    EXPECT_EQ(plays("crack egg.mp3"), 3);
}

TEST_F(BatterStep, LeavingDuringACrackSwitchesInputOnAgain) {
    PancakeStep1* step = arrive();
    dragOnto(item("egg1"), bowlCentre(step));
    ASSERT_FALSE(Harness::dispatchEnabled());
    // The crack never finishes in the old scene, so the step itself has to switch input on as it
    // leaves, or the next scene would get no touches.
    engine::Director::instance().replaceScene(engine::Scene::create());
    h.step(2);
    EXPECT_TRUE(Harness::dispatchEnabled());
}

TEST_F(BatterStep, TiltTableOnTheDroppedCarton) {
    PancakeStep1* step = arrive();
    wbSprite::MoveSprite* milk = item("milk");
    EXPECT_FALSE(h.accelerate(-0.9)) << "no tilt before the carton is put down";
    EXPECT_FLOAT_EQ(milk->getRotation(), 0);

    dragOnto(milk, bowlCentre(step));
    EXPECT_TRUE(Harness::accelerometerEnabled());
    EXPECT_EQ(milk->getPosition(), Vec2(555, 411.5f));
    struct Case {
        double x;
        float rotation;
        bool pours;
    };
    // The rotation is 90 degrees times the tilt: -0.5 gives -45 and -0.69 gives -62.1. A positive
    // tilt changes nothing, so 0.3 leaves the carton at -45. As a double, -0.7f is slightly above
    // -0.7 and must still pour, so the limit has to be the float value.
    const Case cases[] = {
        {0.3, 0, false},        {-0.5, -45, false},       {0.3, -45, false},
        {-0.69, -62.1f, false}, {double(-0.7f), 0, true},
    };
    // The rows run on one carton and build on each other, so their order matters.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        h.accelerate(c.x);
        EXPECT_NEAR(milk->getRotation(), c.rotation, 1e-3);
        EXPECT_EQ(shows(milk, "pancake/0/milk1.png"), c.pours);
    }
    h.accelerate(-0.9);
    EXPECT_FLOAT_EQ(milk->getRotation(), 0) << "no tilt after pouring";
    EXPECT_EQ(plays("add water.mp3"), 1);
    // The pour ends between 1.95 s and 2.05 s. Only then does the milk count and move into the
    // bowl's contents.
    h.advance(1.95);
    EXPECT_EQ(step->getItemsAdded(), 0);
    h.advance(0.1);
    EXPECT_EQ(step->getItemsAdded(), 1);
    EXPECT_EQ(milk->getParent(), step->getBowlContents());
    EXPECT_TRUE(shows(milk, "pancake/0/milk4.png"));
    EXPECT_TRUE(Harness::accelerometerEnabled()) << "never switched off";
}

TEST_F(BatterStep, ATapPoursOnceEvenWhileTheTipTurns) {
    PancakeStep1* step = arrive();
    wbSprite::MoveSprite* milk = item("milk");
    dragOnto(milk, bowlCentre(step));
    h.touchUp(0, bowlCentre(step));
    h.advance(0.5);
    // Starts the pour without tilting. The carton must stand upright at once and lose its
    // components.
    h.tapNode(milk);
    EXPECT_TRUE(shows(milk, "pancake/0/milk1.png"));
    EXPECT_FLOAT_EQ(milk->getRotation(), 0);
    EXPECT_TRUE(milk->getComponents().empty());
    // The second tap falls into the running pour. A second start would show as two sounds or a
    // count of 2.
    h.tapNode(milk);
    h.advance(4);
    EXPECT_EQ(plays("add water.mp3"), 1);
    EXPECT_EQ(step->getItemsAdded(), 1);
}

TEST_F(BatterStep, StirringSoundsAndEndsAt120) {
    PancakeStep1* step = filled();
    ASSERT_EQ(step->getItemsAdded(), 5);
    wbSprite::MoveSprite* whisk = step->getWhisk();
    ASSERT_NE(whisk, nullptr);
    EXPECT_EQ(whisk->getPosition(), Vec2(580, 269));

    // A step that would leave the rectangle does not count.
    Vec2 at = Harness::centreOf(whisk);
    h.touchDown(0, at);
    // Moving 10 to the right would leave the allowed area and is not counted. The 15 back to the
    // left ends 5 left of the start, inside it, and is the first counted move.
    at += Vec2(10, 0);
    h.touchMove(0, at);
    EXPECT_EQ(step->getStirMoves(), 0);
    at += Vec2(-15, 0);
    h.touchMove(0, at);
    EXPECT_EQ(step->getStirMoves(), 1);
    EXPECT_EQ(plays("stir the batter.mp3"), 1);
    EXPECT_EQ(whisk->getLocalZOrder(), 4);
    EXPECT_TRUE(shows(whisk, "pancake/0/whisk1.png"));
    // Let go at 30: silence until 60.
    for (int i = 2; i <= 30; ++i) h.touchMove(0, at += Vec2(i % 2 ? 1 : -1, 0));
    h.touchUp(0, at);
    EXPECT_FALSE(playing("stir the batter.mp3"));
    // The count carries on over the lift: this hold goes on from 31. The sound is started on move
    // 1 and on multiples of 60, so taking hold again stays silent.
    h.touchDown(0, at);
    for (int i = 31; i < 60; ++i) h.touchMove(0, at += Vec2(i % 2 ? 1 : -1, 0));
    EXPECT_EQ(plays("stir the batter.mp3"), 1);
    h.touchMove(0, at += Vec2(1, 0));
    EXPECT_EQ(plays("stir the batter.mp3"), 2) << "restarted at 60";
    // Swinging one point to and fro keeps the whisk inside its area. Move 120 starts the sound a
    // third time and the end of stirring stops it at once.
    for (int i = 61; i <= 120; ++i) h.touchMove(0, at += Vec2(i % 2 ? 1 : -1, 0));
    EXPECT_EQ(step->getStirMoves(), 120);
    EXPECT_EQ(plays("stir the batter.mp3"), 3);
    EXPECT_FALSE(playing("stir the batter.mp3"));
    EXPECT_TRUE(shows(whisk, "pancake/0/whisk0.png"));
    h.touchMove(0, at += Vec2(1, 0));
    EXPECT_EQ(step->getStirMoves(), 120) << "the whisk is inert";

    // The change comes about 0.5 s after the last move: not yet at 0.45 s, done at 0.55 s.
    h.advance(0.45);
    EXPECT_EQ(onScreen<PancakeStep2>(), nullptr);
    h.advance(0.1);
    EXPECT_NE(onScreen<PancakeStep2>(), nullptr);
    EXPECT_EQ(plays("next page.mp3"), 1);
}

// A picture the step cannot do without: it says so, and next goes on at once.
TEST_F(BatterStep, WithoutAPictureItNeedsNextIsOfferedAtOnce) {
    const struct {
        const char* file;
        const char* why;
        bool fill;  // the whisk comes once everything is in
    } cases[] = {
        {"pancake/0/bowl0.png", "no bowl", false},
        {"pancake/0/milk0.png", "an ingredient is missing", false},
        {"pancake/0/eggs0.png", "an ingredient is missing", false},
        {"pancake/0/whisk0.png", "no whisk", true},
    };
    BrokenAssets assets;
    assets.use();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        assets.remove(c.file);
        // Textures loaded in an earlier case would hide the missing file, so the cache is emptied
        // after the removal.
        engine::TextureCache::getInstance().removeAll();
        Harness::clearLog();
        // The whisk is first needed when all five items are in, so only that case fills the bowl.
        // The others fail on arrival.
        PancakeStep1* step = c.fill ? filled() : arrive();
        EXPECT_EQ(Harness::logCount(std::string("PancakeStep1: ") + c.why + "; next is offered at once"), 1);
        engine::ui::Widget* next = step->getNextButton();
        ASSERT_TRUE(next->isVisible() && next->isEnabled());
        // Put back before next is tapped, as the following screen may need the same picture.
        assets.restore(c.file);
        h.tapNode(next);
        h.step(2);
        EXPECT_NE(onScreen<PancakeStep2>(), nullptr);
        h.start();  // a fresh director for the next case
    }
}

// The ingredients ride in on a transparent picture: without it they come all the same.
TEST_F(BatterStep, WithoutTheTransparentHolderTheIngredientsStillCome) {
    BrokenAssets assets;
    assets.remove("home/transparent.png");
    assets.use();
    // Going through the whole filling shows that the ingredients can be dragged and counted, not
    // just that they appear.
    PancakeStep1* step = filled();
    EXPECT_EQ(step->getItemsAdded(), 5);
    EXPECT_NE(step->getWhisk(), nullptr);
}

}  // namespace
