/*
 * Plays the frying step and the result step after it on the harness's manual clock, checking
 * pictures, sounds and scene changes at times just before and just after each event. The frying
 * tests start from one moment, the timer's start, and steer by absolute seconds from there. The
 * fry loop is shared through the static EggStep2::fire_Sound: the helper starts it as the pan step
 * would, and a good finish, a burnt egg and starting over must each stop it and put -1 back. The
 * mould's name is likewise static and must outlive a burnt egg.
 */
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "../BrokenAssets.h"
#include "EggFixture.h"
#include "app/AudioUtil.h"
#include "app/Dialog.h"
#include "app/HomeScene.h"
#include "app/PictureKit.h"
#include "engine/render/ParticleSystem.h"
#include "recipes/EggDecoration.h"
#include "recipes/EggStep2.h"
#include "recipes/EggStep3.h"
#include "recipes/EggStep4.h"
#include "widgets/WBMoveSprite.h"

namespace {

using engine::Harness;
using engine::Vec2;

class EggFryingStep : public EggTest {
  protected:
    // The base class puts the shape back to "bear", so "leaf" has to be set after it.
    void SetUp() override {
        EggTest::SetUp();
        EggStep1::shape_Name = "leaf";
    }
    /// The step at the timer's start (1.0 s after entering: the node, then the
    /// bar), with the fry loop the pan step started.
    EggStep3* atTimerStart() {
        // The sound's handle must be in the static before the scene opens, since the step under
        // test did not start the loop but has to stop it.
        EggStep2::fire_Sound = int(AudioUtil::getInstance()->playEffect("fry.mp3", true));
        engine::Director::instance().replaceScene(EggStep3::createScene());
        h.step();
        h.advance(1.0);
        timerStart = h.time();
        return onScreen<EggStep3>();
    }
    /// Steps on to `t` seconds after the timer's start.
    void until(double t) { h.advance(timerStart + t - h.time()); }
    /// Drags the spatula's position onto the egg and holds it there.
    void lift(EggStep3* step) {
        // The egg's rectangle is in its parent's space, so its middle is converted to world space
        // before the drag. The lift itself makes the spatula the egg's parent, which is why the
        // target is worked out first. The finger stays down: the caller sends the touchUp.
        wbSprite::MoveSprite* spatula = step->getSpatula();
        dragPositionTo(spatula, step->getEgg()->getParent()->convertToWorldSpace(mid(step->getEggRect())),
                       false);
    }

    // Clock reading written by atTimerStart(). Until that has run, until() would count from zero.
    // As until() advances only by what is left, time spent in drags between two calls does not add
    // up.
    double timerStart = 0;
};

TEST_F(EggFryingStep, TheEggBrownsOnTimeAndALiftBeforeEightSecondsIsGood) {
    EggStep3* step = atTimerStart();
    EXPECT_TRUE(shows(step->getEgg(), "eggs/step3/leaf2.png"));
    EXPECT_EQ(step->getEggRect(), step->getEgg()->getBoundingBox());
    const float faceStart = step->getFace()->getPositionY();
    // The pictures change every 1.2 s: 1.15 is just short of the first change and still shows 2,
    // 1.25 is past it and shows 3, and 2.45 and 3.65 lie just after the next two. At 3.9 the
    // picture is still 5.
    const struct {
        double at;
        int stage;
    } stages[] = {{1.15, 2}, {1.25, 3}, {2.45, 4}, {3.65, 5}, {3.9, 5}};
    for (const auto& s : stages) {
        SCOPED_TRACE(s.at);
        until(s.at);
        EXPECT_EQ(step->getCookStage(), s.stage);
        EXPECT_TRUE(shows(step->getEgg(), PictureKit::numbered("eggs/step3/leaf%d.png", s.stage)));
    }
    wbSprite::MoveSprite* spatula = step->getSpatula();
    EXPECT_FALSE(spatula->isEnable());
    // 4.45 and 4.55 enclose the spatula's arrival at about 4.5 s.
    until(4.45);
    EXPECT_FALSE(spatula->isEnable()) << "not before it has arrived";
    EXPECT_TRUE(shows(step->getFace(), "eggs/step3/face1.png"));
    until(4.55);
    ASSERT_TRUE(spatula->isEnable());

    // Released away from the egg: it glides back, the timer goes on.
    const Vec2 rest = spatula->getPosition();
    dragPositionTo(spatula, Vec2(800, 200));
    h.advance(0.35);
    EXPECT_EQ(spatula->getPosition(), rest);

    until(7.7);
    lift(step);
    // Guards the test itself: had the drag run past eight seconds, the egg would count as burnt
    // and the checks below would fail for the wrong reason.
    EXPECT_LT(h.time() - timerStart, 7.9);
    EXPECT_EQ(step->getEgg()->getParent(), spatula);
    EXPECT_EQ(step->getEgg()->getPosition(), Vec2(90, 190));
    EXPECT_TRUE(step->isInTime());
    // Read while the finger is still down, so the stop is tied to the lift and not to the release.
    // The five seconds that follow carry the clock well past eight, where an egg left alone would
    // burn.
    const float faceStop = step->getFace()->getPositionY();
    h.touchUp(0, Vec2(0, 0));
    h.advance(5);
    EXPECT_EQ(step->getFace()->getPositionY(), faceStop) << "the face stops where it was";
    EXPECT_GT(faceStop, faceStart + 2 * 93 - 5);
    EXPECT_TRUE(shows(step->getEgg(), "eggs/step3/leaf5.png")) << "never burnt";
    EXPECT_TRUE(playing("fry.mp3")) << "still frying until next";

    pressNext(step);
    EXPECT_FALSE(playing("fry.mp3"));
    EXPECT_EQ(EggStep2::fire_Sound, -1);
    h.step(2);
    EXPECT_NE(onScreen<EggStep4>(), nullptr);
}

TEST_F(EggFryingStep, FromEightSecondsTheEggIsBurntAndThePanStepComesBack) {
    // One lift just past the limit and one long after it. Each pass opens a new step and a new fry
    // loop, so nothing is left over from the pass before.
    for (double liftAt : {8.05, 13.0}) {
        SCOPED_TRACE(liftAt);
        EggStep3* step = atTimerStart();
        until(liftAt);
        EXPECT_FALSE(step->isInTime());
        EXPECT_TRUE(shows(step->getFace(), "eggs/step3/face2.png"));
        EXPECT_TRUE(shows(step->getEgg(), "eggs/step3/leaf6.png"));
        lift(step);
        // Checked before the touchUp: the lift alone silences the loop.
        EXPECT_FALSE(playing("fry.mp3"));
        EXPECT_EQ(EggStep2::fire_Sound, -1);
        h.touchUp(0, Vec2(0, 0));
        // Two waits of 0.3 s put the change between 0.3 and 0.6 s after the release. A burnt egg
        // offers no next button meanwhile, so the only way on is back to the pan.
        h.advance(0.3);
        EXPECT_NE(onScreen<EggStep3>(), nullptr) << "0.5 s after the lift";
        EXPECT_FALSE(step->getNextButton()->isVisible());
        h.advance(0.3);
        EXPECT_NE(onScreen<EggStep2>(), nullptr) << "the pan step again";
        EXPECT_EQ(EggStep1::shape_Name, "leaf");
    }
}

// The face climbing the progress bar keeps the time: without its picture, or
// the bar's, the spatula still comes on time and a lift in time is good.
TEST_F(EggFryingStep, WithoutTheFaceOrTheBarTheFryingKeepsItsTime) {
    BrokenAssets assets;
    assets.use();
    for (const char* file : {"eggs/step3/face0.png", "eggs/step3/progress bar.png"}) {
        SCOPED_TRACE(file);
        assets.remove(file);
        // A texture loaded by an earlier pass would still come from the cache and hide that its
        // file is gone.
        engine::TextureCache::getInstance().removeAll();
        EggStep3* step = atTimerStart();
        until(4.55);
        ASSERT_TRUE(step->getSpatula()->isEnable()) << "the spatula has come";
        until(7.7);
        lift(step);
        EXPECT_TRUE(step->isInTime());
        h.touchUp(0, Vec2(0, 0));
        h.advance(0.4);
        EXPECT_TRUE(step->getNextButton()->isVisible());
        // Put back before the next pass, so that just one picture is missing at a time.
        assets.restore(file);
        pressNext(step);
        h.step(2);
        EXPECT_NE(onScreen<EggStep4>(), nullptr);
    }
}

TEST_F(EggFryingStep, StartingOverStopsTheFrySound) {
    EggStep3* step = atTimerStart();
    h.back();
    auto dialogs = Harness::findAllOfType<Dialog>();
    ASSERT_EQ(dialogs.size(), 1u);
    // The handler is called directly with the dialog found, which leaves the dialog's button out
    // of this test.
    step->onYesClickd(dialogs.front());
    EXPECT_FALSE(playing("fry.mp3"));
    EXPECT_EQ(EggStep2::fire_Sound, -1);
}

TEST_F(EggFryingStep, TheResultCelebratesAndOpensTheDecorationAfterFourSeconds) {
    runStep<EggStep4>();
    EXPECT_EQ(plays("applaud.mp3"), 1);
    EXPECT_EQ(Harness::findAllOfType<engine::ParticleSystem>().size(), 5u);
    EXPECT_FALSE(Harness::findAll([](engine::Node* n) {
                     return shows(dynamic_cast<engine::Sprite*>(n), "eggs/decor/leaf7.png");
                 }).empty());
    // 3.9 s and then 4.1 s in all enclose the four second wait.
    h.advance(3.9);
    EXPECT_EQ(onScreen<EggDecoration>(), nullptr);
    h.advance(0.2);
    EXPECT_NE(onScreen<EggDecoration>(), nullptr);
}

// Yes to starting over hands the screen to the ads loading screen, and the
// step's own timed way on must not take the screen away from under it.
TEST_F(EggFryingStep, StartingOverWinsOverTheStepsOwnTimedWayOn) {
    // Each entry brings the screen to a point where a timed scene change is already pending: four
    // seconds for the result, half a second for the burnt egg.
    const std::vector<std::pair<std::string, std::function<void()>>> moments = {
        {"the result step before its four seconds", [this] { runStep<EggStep4>(); }},
        {"a burnt egg just lifted",
         [this] {
             EggStep3* step = atTimerStart();
             until(9);
             lift(step);
         }},
    };
    for (const auto& [moment, reach] : moments) {
        SCOPED_TRACE(moment);
        reach();
        h.back();
        h.step(2);
        engine::Node* yes = Harness::find("btn_yes");
        ASSERT_NE(yes, nullptr);
        h.tapNode(yes);
        // Latched on every step, because a wrong screen could show briefly and be replaced before
        // home arrives; looking only at the end would miss it.
        bool strayed = false;
        const bool home = h.stepUntil(
            [&] {
                strayed = strayed || onScreen<EggDecoration>() || onScreen<EggStep2>();
                return onScreen<HomeScene>() != nullptr;
            },
            8 * 60);
        EXPECT_TRUE(home);
        EXPECT_FALSE(strayed);
    }
}

}  // namespace
