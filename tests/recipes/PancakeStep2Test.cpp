/*
 * Plays the flour and sugar step with real drags, tilts and taps, up to the change to
 * PancakeStep3. Flour counts as soon as it is dropped and blocks input while it falls, whereas
 * sugar has to be poured and counts when it lands. With both counted the whisk slides in, and 360
 * stirring moves take the batter through its pictures. putBothIn() brings the step to that point
 * and returns the count, which the stirring tests check before they go on.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "../BrokenAssets.h"
#include "RecipeFixture.h"
#include "engine/render/Texture.h"
#include "recipes/PancakeStep2.h"
#include "recipes/PancakeStep3.h"
#include "widgets/WBMoveSprite.h"

namespace {

using engine::Harness;
using engine::Vec2;

class FlourStep : public RecipeTest {
  protected:
    PancakeStep2* arrive() {
        PancakeStep2* step = runStep<PancakeStep2>();
        // Just past the slide in, so the bags are in place before they are dragged.
        h.advance(0.55);
        return step;
    }
    static wbSprite::MoveSprite* bag(const char* name) {
        return dynamic_cast<wbSprite::MoveSprite*>(Harness::find(name));
    }
    static Vec2 bowlCentre(PancakeStep2* step) {
        const engine::Rect& r = step->getBowlRect();
        return Vec2(r.getMidX(), r.getMidY());
    }
    /// The sugar tapped to pour and the flour dropped; the items the step has counted.
    [[nodiscard]] int putBothIn(PancakeStep2* step) {
        // dragOnto leaves finger 0 down, so it is lifted before the tap. The drop only puts the
        // sugar in place and the tap starts its pour.
        dragOnto(bag("sugar"), bowlCentre(step), 1);
        h.touchUp(0, bowlCentre(step));
        if (wbSprite::MoveSprite* sugar = bag("sugar")) h.tapNode(sugar);
        dragOnto(bag("flour"), bowlCentre(step), 1);
        // The falling flour keeps input off for about 0.4 s, so the lift waits until touches are
        // delivered again.
        h.advance(0.5);
        h.touchUp(0, bowlCentre(step));
        // The sugar lands 1.5 s after its tap. With the 0.5 s above at least 1.7 s have passed, so
        // both are counted.
        h.advance(1.2);
        return step->getItemsAdded();
    }
};

TEST_F(FlourStep, TheFlourBlocksInputWhileItFalls) {
    PancakeStep2* step = arrive();
    wbSprite::MoveSprite* flour = bag("flour");
    EXPECT_EQ(flour->getPosition(), Vec2(119, 166));
    dragOnto(flour, bowlCentre(step), 1);
    // The flour counts at the drop, before it has landed.
    EXPECT_EQ(step->getItemsAdded(), 1);
    EXPECT_FALSE(Harness::dispatchEnabled());
    EXPECT_FLOAT_EQ(flour->getRotation(), 30);
    // Brackets the fall: input is off at 0.38 s and on at 0.43 s.
    h.advance(0.38);
    EXPECT_FALSE(Harness::dispatchEnabled());
    h.advance(0.05);
    EXPECT_TRUE(Harness::dispatchEnabled());
    EXPECT_EQ(plays("add powder.mp3"), 2);
    EXPECT_EQ(step->getBatter()->getChildrenCount(), 1u) << "the flour in the bowl";
}

TEST_F(FlourStep, LeavingTheStepWhileTheFlourFallsSwitchesInputBackOn) {
    PancakeStep2* step = arrive();
    dragOnto(bag("flour"), bowlCentre(step), 1);
    ASSERT_FALSE(Harness::dispatchEnabled());
    // Takes the step away in the middle of the fall, so switching input on is left to its exit.
    engine::Director::instance().replaceScene(engine::Scene::create());  // e.g. the start-over answer
    h.step();
    EXPECT_TRUE(Harness::dispatchEnabled()) << "the fall's own call-back never comes";
    // Longer than the whole fall, to show that nothing left over from it switches input off later.
    h.advance(0.5);
    EXPECT_TRUE(Harness::dispatchEnabled());
}

TEST_F(FlourStep, SugarPoursInThreeFramesAndLandsAfter1500ms) {
    PancakeStep2* step = arrive();
    wbSprite::MoveSprite* sugar = bag("sugar");
    dragOnto(sugar, bowlCentre(step), 1);
    EXPECT_EQ(sugar->getPosition(), Vec2(658.5f, 388));
    // The sugar tilts at 90 degrees per unit, so -0.5 gives -45. At -0.75 it pours and stands
    // upright again.
    h.accelerate(-0.5);
    EXPECT_FLOAT_EQ(sugar->getRotation(), -45);
    EXPECT_EQ(step->getSugarFrame(), 1);
    h.accelerate(-0.75);
    EXPECT_FLOAT_EQ(sugar->getRotation(), 0);
    EXPECT_TRUE(shows(sugar, "pancake/0/sugar1.png"));
    // Taken after the pour has begun, so the table counts only the sounds of the later frames.
    const int powder = plays("add powder.mp3");
    const struct {
        double at;
        const char* picture;
        // The picture changes every 0.5 s, with a sound at 0.5 and 1.0. The tick at 1.5 s lands
        // the sugar, so the last row at 1.45 s is still uncounted.
        int powderSounds;
    } frames[] = {{0.45, "pancake/0/sugar1.png", 0},
                  {0.55, "pancake/0/sugar2.png", 1},
                  {1.05, "pancake/0/sugar3.png", 2},
                  {1.45, "pancake/0/sugar3.png", 2}};
    double t = 0;
    for (const auto& f : frames) {
        SCOPED_TRACE(f.at);
        // The times count from the start of the pour, so only the difference is advanced: 0.55 -
        // 0.45 = 0.1 s.
        h.advance(f.at - t);
        t = f.at;
        EXPECT_TRUE(shows(sugar, f.picture));
        EXPECT_EQ(plays("add powder.mp3") - powder, f.powderSounds);
        EXPECT_EQ(step->getItemsAdded(), 0);
    }
    h.advance(0.1);
    EXPECT_EQ(step->getItemsAdded(), 1);
    EXPECT_EQ(sugar->getParent(), step->getBatter());
    EXPECT_TRUE(shows(sugar, "pancake/0/sugar4.png"));
    // The timer must be gone after landing, or it would go on ticking on sugar that is already in
    // the bowl.
    EXPECT_FALSE(step->isScheduled(PancakeStep2::kPourKey));
}

TEST_F(FlourStep, StirringChangesTheBatterEvery120AndEndsAt360) {
    PancakeStep2* step = arrive();
    ASSERT_EQ(putBothIn(step), 2);
    // Lets the whisk finish its slide, as it cannot be taken before that.
    h.advance(0.55);
    wbSprite::MoveSprite* whisk = step->getWhisk();
    ASSERT_NE(whisk, nullptr);
    EXPECT_EQ(whisk->getPosition(), Vec2(580, 269));

    Vec2 at = Harness::centreOf(whisk);
    h.touchDown(0, at);
    const struct {
        int moves;
        const char* batter;
    } stages[] = {{1, "pancake/0/batter2_bowl0.png"},   {119, "pancake/0/batter2_bowl0.png"},
                  {120, "pancake/0/batter3_bowl0.png"}, {240, "pancake/0/batter4_bowl0.png"},
                  {359, "pancake/0/batter4_bowl0.png"}, {360, "pancake/0/batter5_bowl0.png"}};
    // The first move goes 5 to the left, which leaves room for the one-point swings that follow.
    h.touchMove(0, at += Vec2(-5, 0));
    for (const auto& s : stages) {
        SCOPED_TRACE(s.moves);
        // The loop runs on the step's own count and relies on each one-point move being counted.
        while (step->getStirMoves() < s.moves)
            h.touchMove(0, at += Vec2(step->getStirMoves() % 2 ? 1 : -1, 0));
        EXPECT_EQ(step->getStirMoves(), s.moves);
        EXPECT_TRUE(shows(step->getBatter(), s.batter));
    }
    EXPECT_EQ(step->getBatter()->getChildrenCount(), 0u) << "flour and sugar stirred in";
    // The seven starts are at moves 1, 60, 120, 180, 240, 300 and 360.
    EXPECT_EQ(plays("stir the batter.mp3"), 7) << "1 and every 60th move (stopped again at 120, 240, 360)";
    EXPECT_FALSE(playing("stir the batter.mp3"));
    EXPECT_EQ(plays("applaud.mp3"), 1);
    EXPECT_FALSE(whisk->isEnable());
    // The applause holds the screen for about 2 s: still here at 1.95 s, gone at 2.05 s.
    h.advance(1.95);
    EXPECT_EQ(onScreen<PancakeStep3>(), nullptr);
    h.advance(0.1);
    EXPECT_NE(onScreen<PancakeStep3>(), nullptr);
}

// The whisk's arrival writes the tool number and its texture's id twice, and
// the id once more when it has slid in and can be taken.
TEST_F(FlourStep, TheWhiskLogsItsToolAndTextureIdOnTheWayAndOnArrival) {
    PancakeStep2* step = arrive();
    // Emptied before the items go in, so the counts below start from nothing.
    Harness::clearLog();
    ASSERT_EQ(putBothIn(step), 2);
    wbSprite::MoveSprite* whisk = step->getWhisk();
    ASSERT_TRUE(whisk && whisk->getTexture());
    const std::string id = std::to_string(whisk->getTexture()->id());
    // Counts lines equal to the whole text. A search for a part would find "0" inside other lines
    // as well.
    auto lines = [](const std::string& text) {
        const std::vector<std::string> all = Harness::logLines();
        return std::count(all.begin(), all.end(), text);
    };
    EXPECT_EQ(lines("0"), 1) << "the tool";
    EXPECT_EQ(lines(id), 2);
    // putBothIn() returns while the whisk is still sliding, so the state on the way can be seen
    // here.
    EXPECT_FALSE(whisk->isEnable());
    h.advance(0.55);
    EXPECT_TRUE(whisk->isEnable());
    EXPECT_EQ(lines(id), 3) << "once more on arrival";
}

// Without the whisk the batter cannot be stirred: the step says so and next goes on.
TEST_F(FlourStep, WithoutTheWhiskNextIsOfferedAtOnce) {
    BrokenAssets assets;
    // Removed before the step is opened, so that the picture is missing when the whisk is built.
    assets.remove("pancake/0/whisk0.png");
    assets.use();
    Harness::clearLog();
    PancakeStep2* step = arrive();
    // Flour and sugar are still counted: the missing whisk matters only once both are in.
    ASSERT_EQ(putBothIn(step), 2);
    h.advance(0.55);
    EXPECT_EQ(Harness::logCount("PancakeStep2: no whisk; next is offered at once"), 1);
    engine::ui::Widget* next = step->getNextButton();
    ASSERT_TRUE(next->isVisible() && next->isEnabled());
    h.tapNode(next);
    h.step(2);
    EXPECT_NE(onScreen<PancakeStep3>(), nullptr);
}

}  // namespace
