/*
 * Checks the scene that wraps one juice step: its next and previous buttons, the start-over dialog
 * on the back key, and the change to the following scene. Probe steps stand in for real ones, so
 * only the scene and the controller are at work. A test enters a first scene, hands the controller
 * a second one, which brings in the next button, and taps that button to start the fade. Time is
 * advanced by hand, so each wait has to outlast the animation before it.
 */
#include <gtest/gtest.h>

#include "JuiceFixture.h"
#include "app/HomeScene.h"
#include "app/VNVisibleRect.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "widgets/MyButton.h"

namespace {

using JuiceScene = JuiceSceneTest;
using namespaceVN::VNVisibleRect;

// The positions are given in design coordinates and turned into real ones by getRealPoint, with a
// different edge flag for each button. Comparing with the same call keeps the test independent of
// the screen size.
TEST_F(JuiceScene, ButtonsStartHiddenAtTheirEdges) {
    ProbeStep* step = ProbeStep::create("step");
    JuiceMakerScene* scene = JuiceMakerScene::create(step);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(step->getParent(), scene);
    struct Case {
        MyButton* button;
        const char* picture;
        engine::Vec2 place;
    };
    const Case cases[] = {
        {scene->getNextButton(), "btn_next@2x.png",
         VNVisibleRect::getRealPoint(900, 320, false, false, false, true)},
        {scene->getPreButton(), "btn_back@2x.png",
         VNVisibleRect::getRealPoint(60, 320, false, false, true, false)},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.button, nullptr) << c.picture;
        EXPECT_EQ(c.button->getTexture(), engine::TextureCache::getInstance().find(c.picture));
        EXPECT_EQ(c.button->getPosition(), c.place);
        EXPECT_EQ(c.button->getLocalZOrder(), 20);
        EXPECT_FALSE(c.button->isVisible());
    }
    // A null step is allowed: the scene is still made and holds nothing but its buttons.
    JuiceMakerScene* empty = JuiceMakerScene::create(nullptr);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getChildrenCount(), 2u) << "only the two buttons";
}

TEST_F(JuiceScene, NextSlidesInWhenTheNextStepIsPreparedAndLeadsThroughTheFade) {
    JuiceMakerScene* first = enterProbeScene("first");
    MyButton* next = first->getNextButton();
    // Read while the button is still hidden at its final place. Showing it moves it beyond the
    // edge first, so a later reading would give a point on the slide.
    const engine::Vec2 place = next->getPosition();
    JuiceMakerScene* second = JuiceMakerScene::create(ProbeStep::create("second"));
    control().setNextScene(second);
    EXPECT_TRUE(next->isVisible());
    const engine::Size visible = engine::Director::instance().getVisibleSize();
    EXPECT_GT(next->getPositionX(), visible.width) << "starts beyond the right edge";
    h.advance(1.05);
    EXPECT_EQ(next->getPosition(), place);

    h.tapNode(next);
    EXPECT_EQ(played("next page.mp3"), 1);
    EXPECT_FALSE(next->isVisible());
    EXPECT_TRUE(control().isChanging());
    h.advance(1.2);
    EXPECT_EQ(h.runningScene(), second);

    // The previous button comes in from the left edge.
    second->showPreButton(true);
    // A negative x is left of the screen, the mirror image of the next button's start.
    EXPECT_LT(second->getPreButton()->getPositionX(), 0);
    h.advance(1.05);
    EXPECT_EQ(second->getPreButton()->getPosition(),
              VNVisibleRect::getRealPoint(60, 320, false, false, true));
}

TEST_F(JuiceScene, BackOpensOneStartOverDialogThatNoOrBackCloses) {
    JuiceMakerScene* scene = enterProbeScene("step");
    h.back();
    ASSERT_EQ(dialogs().size(), 1u);
    EXPECT_EQ(dialogs()[0]->getParent(), scene);
    EXPECT_EQ(dialogText(), "Do you want to start over with a new game?");
    // The dialog gets time to open before the next back key, and time to close before the search
    // for it. The first back key opens it, the second one is its no.
    h.advance(0.3);
    h.back();  // reaches the dialog, which closes as no
    h.advance(0.3);
    EXPECT_TRUE(dialogs().empty());

    h.back();
    h.advance(0.3);
    ASSERT_EQ(dialogs().size(), 1u);
    h.tapNode(dialogs()[0]->getBtnNo());
    h.advance(0.3);
    EXPECT_TRUE(dialogs().empty());
    EXPECT_FALSE(AdLoadingLayerBase::loadingDoneCallback);
    EXPECT_EQ(h.runningScene(), scene);
}

TEST_F(JuiceScene, YesGoesHomeBehindTheLoadingScreen) {
    enterProbeScene("step");
    h.back();
    h.advance(0.3);
    ASSERT_EQ(dialogs().size(), 1u);
    h.tapNode(dialogs()[0]->getBtnYes());
    // The callback is set some time after the tap, so the test steps until it appears instead of
    // counting on a fixed delay. Only then can the loading screen be waited out.
    ASSERT_TRUE(h.stepUntil([] { return bool(AdLoadingLayerBase::loadingDoneCallback); }, 30));
    waitOutLoadingScreen();
    EXPECT_FALSE(h.findAllOfType<HomeScene>().empty());
    EXPECT_TRUE(h.findAllOfType<ProbeStep>().empty());
}

TEST_F(JuiceScene, DuringTheFadeTheBackKeyReachesNeitherScene) {
    JuiceMakerScene* first = enterProbeScene("first");
    control().setNextScene(JuiceMakerScene::create(ProbeStep::create("second")));
    h.tapNode(first->getNextButton());
    // The waits add up, so back is pressed 0.1, 0.6 and 1.0 seconds into the fade: near its start,
    // in the middle and late.
    for (double t : {0.1, 0.5, 0.4}) {
        h.advance(t);
        h.back();
        EXPECT_TRUE(dialogs().empty()) << t;
    }
}

}  // namespace
