/*
 * Plays the mould choice and the pan step by touches and tilts on the manual clock. The pick
 * travels to later steps in the static EggStep1::shape_Name, and the pan step passes its running
 * fry loop on through EggStep2::fire_Sound. In the pan each action opens the next: bottle on the
 * mould, tilt or tap to pour, stove, egg on the mould, crack, and then the frying step. The tests
 * follow that chain and also try actions too early, twice or with effects off.
 */
#include "EggFixture.h"
#include "app/AudioUtil.h"
#include "app/Dialog.h"
#include "app/PictureKit.h"
#include "app/WBVisibleFit.h"
#include "engine/render/MenuItem.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "recipes/EggStep3.h"
#include "widgets/WBMoveSprite.h"
#include "widgets/ZRGridView.h"

namespace {

using engine::Harness;
using engine::Vec2;
using visibleFit::WBVisibleFit;

class ShapeStep : public EggTest {
  protected:
    // The checked at() turns a wrong index into an exception, which fails the test instead of
    // reading past the cells.
    engine::MenuItem* cell(EggStep1* step, int i) const { return step->getGridView()->m_cells.at(size_t(i)); }
};

TEST_F(ShapeStep, TheColumnSlidesInAndAPickShowsTheMouldAndNext) {
    EggStep1* step = runStep<EggStep1>();
    ASSERT_EQ(step->getGridView()->m_cells.size(), 12u);
    h.advance(0.55);
    // The 200 is added after the design point has been fitted to the screen, so the fit does not
    // alter it.
    EXPECT_EQ(step->getGridView()->getPosition(),
              WBVisibleFit::getDesignPoint(Vec2(-110, 320), false, false, true) + Vec2(200, 0));
    // Without a pick there is no way on, even though shape_Name already holds a start value.
    EXPECT_FALSE(step->getPreview()->isVisible());
    EXPECT_FALSE(step->getNextButton()->isVisible());

    h.tapNode(cell(step, 3));
    EXPECT_EQ(EggStep1::shape_Name, "duck");
    EXPECT_TRUE(step->getPreview()->isVisible());
    EXPECT_TRUE(shows(step->getPreview(), "eggs/step1/duck.png"));
    h.tapNode(cell(step, 3));
    h.tapNode(cell(step, 0));
    EXPECT_EQ(step->getPicked(), 0);
    EXPECT_EQ(EggStep1::shape_Name, "bear");
    // Three taps so far: cell 3 twice and cell 0 once.
    EXPECT_EQ(plays("select.mp3"), 3) << "the same mould twice sounds twice";
    // Ends on a mould that is neither the start value "bear" nor an earlier pick, so "heart" in
    // the pan step can only come from this last tap.
    h.tapNode(cell(step, 5));

    pressNext(step);
    h.step(2);
    EggStep2* pan = onScreen<EggStep2>();
    ASSERT_NE(pan, nullptr);
    EXPECT_EQ(EggStep1::shape_Name, "heart");
    EXPECT_NE(Harness::findAll([](engine::Node* n) {
                  return shows(dynamic_cast<engine::Sprite*>(n), "eggs/step1/heart.png");
              }).size(),
              0u);
}

// Helpers that bring the pan step to a known point: arrive() until the items can be used, oiled()
// until the stove button is enabled.
class PanStep : public EggTest {
  protected:
    /// The pan step with both items arrived (0.8 s) and the hand gone (0.8 s).
    EggStep2* arrive() {
        EggStep2* step = runStep<EggStep2>();
        // 0.8 s for the items and 0.8 s for the hand make 1.6 s; the rest is margin.
        h.advance(1.65);
        return step;
    }
    void dropBottle(EggStep2* step) { dragPositionTo(step->getBottle(), mid(step->getMouldRect())); }
    /// Bottle dropped and poured by a tilt; all five oil frames in.
    EggStep2* oiled() {
        EggStep2* step = arrive();
        dropBottle(step);
        h.accelerate(-0.9);
        // The first oil frame is in by 0.72 s and the others follow every 0.7 s, so the fifth is
        // in by 0.72 + 4 * 0.7 = 3.52 s.
        h.advance(3.55);
        return step;
    }
};

TEST_F(PanStep, OilStoveAndEggLeadToTheFryingStepWithTheSoundStillOn) {
    // Not the start value "bear", so the star picture checked at the end proves that the shape was
    // read.
    EggStep1::shape_Name = "star";
    EggStep2* step = arrive();
    wbSprite::MoveSprite* bottle = step->getBottle();
    EXPECT_EQ(world(bottle), Vec2(825, 476));
    EXPECT_EQ(world(step->getEgg()), Vec2(838, 161.5f));
    EXPECT_FALSE(step->getHand()->isVisible()) << "parked at the stove";
    EXPECT_FLOAT_EQ(step->getHand()->getRotation(), 180);
    EXPECT_FALSE(step->getStoveButton()->isEnabled());

    dropBottle(step);
    // The bottle snaps to a fixed place over the pan, wherever in the mould it was let go.
    EXPECT_EQ(bottle->getPosition(), Vec2(564.5f, 460.5f));
    EXPECT_TRUE(step->getTiltHint()->isVisible());
    EXPECT_TRUE(Harness::accelerometerEnabled());
    h.accelerate(-0.9);
    EXPECT_FALSE(step->getTiltHint()->isVisible());
    EXPECT_TRUE(shows(bottle, "eggs/step2/bottle1.png"));
    h.advance(0.68);
    EXPECT_EQ(step->getOilCount(), 0);
    for (int frame = 1; frame <= 5; ++frame) {
        SCOPED_TRACE(frame);
        // 0.68 s have passed without oil, so 0.04 s more crosses the first frame's time at about
        // 0.7 s. From there on each wait is one full interval.
        h.advance(frame == 1 ? 0.04 : 0.7);
        EXPECT_EQ(step->getOilCount(), frame);
        EXPECT_TRUE(shows(step->getOil(), PictureKit::numbered("eggs/step2/oil%d.png", frame)));
    }
    EXPECT_EQ(plays("add water.mp3"), 1);
    // The upright picture is back once the last frame is in; bottle1 shows only while pouring.
    EXPECT_TRUE(shows(bottle, "eggs/step2/bottle3.png"));
    EXPECT_TRUE(step->getStoveButton()->isEnabled());
    EXPECT_TRUE(step->getHand()->isVisible());
    // Long enough for two more frames at 0.7 s each, had the pouring gone on.
    h.advance(2.0);
    EXPECT_EQ(step->getOilCount(), 5) << "the pouring stopped";

    h.tapNode(step->getStoveButton());
    EXPECT_NE(EggStep2::fire_Sound, -1);
    EXPECT_TRUE(playing("fry.mp3"));
    EXPECT_FALSE(step->getStoveButton()->isEnabled());
    EXPECT_EQ(step->getStoveButton()->shownPicture(), 1) << "held on";
    EXPECT_TRUE(step->getFire()->isVisible());

    wbSprite::MoveSprite* egg = step->getEgg();
    dragPositionTo(egg, mid(step->getMouldRect()));
    EXPECT_TRUE(step->isEggPlaced());
    EXPECT_EQ(egg->getPosition(), Vec2(403.5f, 399.5f));
    EXPECT_FLOAT_EQ(egg->getScale(), 1.0f);
    h.tapNode(egg);
    EXPECT_EQ(plays("crack egg.mp3"), 1);
    EXPECT_TRUE(shows(egg, "eggs/step2/egg1.png"));
    // Cracking moves the node from its snapped place at (403.5, 399.5), so the position tells a
    // cracked egg from one merely placed.
    EXPECT_EQ(egg->getPosition(), Vec2(332, 396));
    h.tapNode(egg);
    EXPECT_EQ(plays("crack egg.mp3"), 1) << "one crack";
    h.advance(1.35);
    EXPECT_EQ(onScreen<EggStep3>(), nullptr);
    h.advance(0.1);
    EggStep3* fry = onScreen<EggStep3>();
    ASSERT_NE(fry, nullptr);
    // The frying step opens with the raw egg picture from the pan step's folder, before its own
    // browning pictures start.
    EXPECT_TRUE(shows(fry->getEgg(), "eggs/step2/star1.png"));
    EXPECT_TRUE(playing("fry.mp3")) << "the loop goes on into the frying step";
}

TEST_F(PanStep, TiltTableOnTheBottleAndATapPoursToo) {
    EggStep2* step = arrive();
    EXPECT_FALSE(h.accelerate(-0.9)) << "no tilt before the bottle is on the pan";
    dropBottle(step);
    wbSprite::MoveSprite* bottle = step->getBottle();
    // The rows run in order on one bottle and build on each other. A negative tilt turns it by 90
    // degrees times x: -0.5 gives -45 and -0.69 gives -62.1. A positive tilt leaves it as it is,
    // so 0.4 keeps 0 and 0.2 keeps the -45 of the row before. None of them reaches the tilt that
    // pours.
    const struct {
        double x;
        float rotation;
        bool pours;
    } cases[] = {{0.4, 0, false}, {-0.5, -45, false}, {0.2, -45, false}, {-0.69, -62.1f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        h.accelerate(c.x);
        EXPECT_NEAR(bottle->getRotation(), c.rotation, 1e-3);
        EXPECT_TRUE(shows(bottle, "eggs/step2/bottle3.png"));
    }
    h.tapNode(bottle);
    EXPECT_TRUE(shows(bottle, "eggs/step2/bottle1.png")) << "a tap pours like a tilt of -0.8";
    // Pouring sets the rotation back to 0 from the -62.1 of the last row.
    EXPECT_FLOAT_EQ(bottle->getRotation(), 0);
    h.accelerate(-0.9);
    EXPECT_FLOAT_EQ(bottle->getRotation(), 0) << "no tilt after pouring";
    h.advance(3.55);
    EXPECT_EQ(step->getOilCount(), 5);
    EXPECT_TRUE(Harness::accelerometerEnabled()) << "left on";
}

TEST_F(PanStep, TheEggWaitsForTheStoveAndThenMovesOnlyOnce) {
    EggStep2* step = arrive();
    wbSprite::MoveSprite* egg = step->getEgg();
    const Vec2 home = egg->getPosition();
    dragPositionTo(egg, mid(step->getMouldRect()));
    // Checked with no time passed since the release, so the egg never moved at all. A bottle that
    // misses does move and needs the wait below to glide back.
    EXPECT_EQ(egg->getPosition(), home) << "not before the stove";
    h.tapNode(egg);
    EXPECT_EQ(plays("crack egg.mp3"), 0);

    // A miss with the bottle glides it back.
    wbSprite::MoveSprite* bottle = step->getBottle();
    const Vec2 bottleHome = bottle->getPosition();
    dragPositionTo(bottle, Vec2(700, 600));
    h.advance(0.35);
    EXPECT_EQ(bottle->getPosition(), bottleHome);
    EXPECT_FALSE(Harness::accelerometerEnabled());

    dropBottle(step);
    h.accelerate(-0.9);
    h.advance(3.55);
    h.tapNode(step->getStoveButton());
    dragPositionTo(egg, mid(step->getMouldRect()));
    ASSERT_TRUE(step->isEggPlaced());
    // A second drag only cracks it: the shell stays where the crack puts it.
    dragPositionTo(egg, Vec2(800, 150));
    // The touch that begins the drag counts as the tap that cracks, and the drag's own target is
    // ignored.
    EXPECT_EQ(egg->getPosition(), Vec2(332, 396)) << "it no longer moves";
    EXPECT_EQ(plays("crack egg.mp3"), 1);
}

TEST_F(PanStep, WithEffectsOffTheStoveStartsNoSound) {
    AudioUtil::getInstance()->closeAllEffect();
    EggStep2* step = oiled();
    h.tapNode(step->getStoveButton());
    // AudioUtil is a shared instance, so effects are switched on again before the checks, or later
    // tests would run muted.
    AudioUtil::getInstance()->openAllEffect();
    EXPECT_EQ(EggStep2::fire_Sound, -1);
    EXPECT_TRUE(step->getFire()->isVisible());
    EXPECT_TRUE(step->getEgg()->isEnable());
}

TEST_F(PanStep, StartingOverStopsTheFrySound) {
    EggStep2* step = oiled();
    h.tapNode(step->getStoveButton());
    // Without this, the check for silence at the end would also pass if the loop had never
    // started.
    ASSERT_TRUE(playing("fry.mp3"));
    h.back();
    auto dialogs = Harness::findAllOfType<Dialog>();
    ASSERT_EQ(dialogs.size(), 1u);
    step->onNoClickd(dialogs.front());
    EXPECT_TRUE(playing("fry.mp3")) << "no keeps it";
    step->onYesClickd(dialogs.front());
    EXPECT_FALSE(playing("fry.mp3"));
    EXPECT_EQ(EggStep2::fire_Sound, -1);
}

}  // namespace
