/*
 * Checks the fruit choice as a player meets it: the list sliding in, locked and playable fruits,
 * the check mark, the announcement of a new unlock, and the way on to the first step. The screen
 * runs inside a real juice scene, because picking a fruit brings in that scene's next button. The
 * fruit model, the settings and the texture cache are shared by all visits within a test, so what
 * one visit changes is seen by the next. The list is built on entry, so a catalogue or a factory
 * row has to be replaced before that.
 */
#include <gtest/gtest.h>

#include "JuiceFixture.h"
#include "app/VNVisibleRect.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextureCache.h"
#include "juice/GameData.h"
#include "juice/MyChooseStep.h"
#include "widgets/EventSprite.h"
#include "widgets/MyButton.h"
#include "widgets/MyScollView.h"

namespace {

using namespaceVN::VNVisibleRect;

class ChooseScreen : public JuiceSceneTest {
  protected:
    /// The choice screen entered as the current juice scene, its entry animations done.
    MyChooseStep* enterChoice() {
        // Only two frames have run when this returns. The list still stands left of the view, so
        // tests advance 2.05 seconds before they tap an item. A second call replaces scene_ with
        // the new visit's scene.
        scene_ = enterJuiceScene([] { return MyChooseStep::create(); });
        MyChooseStep* step = nullptr;
        for (engine::Node* child : scene_->getChildren())
            if (auto* s = dynamic_cast<MyChooseStep*>(child)) step = s;
        return step;
    }
    // The bounds check of at turns a wrong index into an exception instead of an invalid pointer.
    EventSprite* item(MyChooseStep* step, int i) { return step->getList()->items.at(size_t(i)); }
    // Uses find, which does not load the picture: null means that it is not in the cache now. The
    // check after the fade relies on this.
    static engine::Texture* cached(const std::string& picture) {
        return engine::TextureCache::getInstance().find(picture);
    }
    static std::vector<engine::ParticleSystem*> particles() {
        return engine::Harness::findAllOfType<engine::ParticleSystem>();
    }
    // The scene of the latest enterChoice, kept for its next button. The running scene owns the
    // screen, and neither should be used once the fade to the next step has ended.
    JuiceMakerScene* scene_ = nullptr;
};

TEST_F(ChooseScreen, FreshInstallationShowsTwoPlayableFruitsThatWiggle) {
    MyChooseStep* step = enterChoice();
    ASSERT_NE(step, nullptr);
    MyScollView* list = step->getList();
    ASSERT_EQ(list->items.size(), 8u);
    EXPECT_LT(list->getContainer()->getPositionX(), -0.9f * list->getContentSize().width)
        << "starts out of view on the left";
    EXPECT_TRUE(step->getTitle()->isVisible());
    EXPECT_FALSE(scene_->getNextButton()->isVisible()) << "hidden until the first pick";
    EXPECT_EQ(item(step, 0)->getTexture(), cached("fruits/apple/choose.png"));
    EXPECT_EQ(item(step, 1)->getTexture(), cached("fruits/banana/choose.png"));
    for (int i = 2; i < 8; ++i) EXPECT_NE(item(step, i)->getTexture(), cached("fruits/apple/choose.png"));
    EXPECT_EQ(item(step, 4)->getTexture(), cached("fruits/kiwi/choose_locked.png"));

    h.advance(2.05);
    EXPECT_NEAR(list->getContainer()->getPositionX(), 0, 0.5) << "slid in";
    EXPECT_EQ(step->getTitle()->getPosition(), VNVisibleRect::getRealPoint(469.5f, 565, true));
    // Running actions stand for the wiggle: the first two items must have some, the six locked
    // ones none.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(h.runningActions(item(step, i)) > 0, i < 2) << i;
    EXPECT_TRUE(particles().empty()) << "nothing to announce";
    EXPECT_EQ(played("applaud.mp3"), 0);

    // A locked fruit explains itself and picks nothing.
    h.tapNode(item(step, 3));
    // The select sound comes with every tap on an item, even on a locked one that only opens the
    // dialog.
    EXPECT_EQ(played("select.mp3"), 1);
    ASSERT_EQ(dialogs().size(), 1u);
    EXPECT_EQ(dialogText(), "Finish the free juice to earn this one!");
    EXPECT_EQ(dialogs()[0]->getBtnNo(), nullptr);
    EXPECT_EQ(dialogs()[0]->getParent(), scene_);
    EXPECT_EQ(step->getPickedItem(), nullptr);
    EXPECT_EQ(model().getFruitName(), "orange");
}

// The number of items follows the catalogue, three here instead of eight, and the third is locked
// as in the full one. The second item shows the banana picture but sets the name b, so picture and
// name are separate entries. TearDown reads the usual catalogue again.
TEST_F(ChooseScreen, AShortCatalogueOffersTheFruitsItHas) {
    ASSERT_TRUE(model().readCatalogue(fixture("three_fruits.plist")));
    MyChooseStep* step = enterChoice();
    ASSERT_NE(step, nullptr);
    ASSERT_EQ(step->getList()->items.size(), 3u);
    EXPECT_EQ(item(step, 0)->getTexture(), cached("fruits/apple/choose.png"));
    EXPECT_EQ(item(step, 1)->getTexture(), cached("fruits/banana/choose.png"));
    EXPECT_EQ(item(step, 2)->getTexture(), cached("fruits/cherry/choose_locked.png"));
    h.advance(2.05);
    h.tapNode(item(step, 1));
    EXPECT_EQ(model().getFruitName(), "b");
    EXPECT_EQ(step->getPickedItem(), item(step, 1));
    EXPECT_TRUE(scene_->getNextButton()->isVisible());
}

TEST_F(ChooseScreen, PickingMovesTheCheckMarkAndShowsNextOnce) {
    MyChooseStep* step = enterChoice();
    h.advance(2.05);
    h.tapNode(item(step, 0));
    EXPECT_EQ(model().getFruitName(), "apple");
    // The default passed here is true, so false proves that the pick wrote the key; a missing key
    // would give true.
    EXPECT_FALSE(engine::Settings::getInstance().getBool(Fruit::kPlayFirstKey, true));
    EXPECT_EQ(h.runningActions(item(step, 1)), 0u) << "the prompts end";
    ASSERT_EQ(item(step, 0)->getChildrenCount(), 1u);
    engine::Node* check = item(step, 0)->getChildren().at(0);
    // Anchor (1, 0) at the point (width, 0) puts the check mark's lower right corner on that of
    // the item.
    EXPECT_EQ(check->getAnchorPoint(), engine::Vec2(1, 0));
    EXPECT_EQ(check->getPosition(), engine::Vec2(item(step, 0)->getContentSize().width, 0));
    ASSERT_EQ(particles().size(), 1u);
    EXPECT_EQ(particles()[0]->getParent(), step);
    EXPECT_EQ(particles()[0]->getLocalZOrder(), 50);
    EXPECT_TRUE(scene_->getNextButton()->isVisible());
    // The number of actions is kept for comparison: if the second pick started another slide, the
    // button would have more of them.
    const size_t slides = h.runningActions(scene_->getNextButton());
    EXPECT_GT(slides, 0u) << "slides in";

    h.tapNode(item(step, 1));
    EXPECT_EQ(model().getFruitName(), "banana");
    EXPECT_EQ(item(step, 0)->getChildrenCount(), 0u);
    EXPECT_EQ(item(step, 1)->getChildrenCount(), 1u);
    EXPECT_EQ(h.runningActions(scene_->getNextButton()), slides) << "no second slide";
    // Picking the same fruit again must replace its mark, not add a second one. It still sounds,
    // which makes three select sounds in all.
    h.tapNode(item(step, 1));
    EXPECT_EQ(item(step, 1)->getChildrenCount(), 1u) << "one check mark";
    EXPECT_EQ(played("select.mp3"), 3);

    // Once the player has picked, a later visit has no prompts.
    MyChooseStep* later = enterChoice();
    h.advance(2.05);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(h.runningActions(item(later, i)), 0u) << i;
}

TEST_F(ChooseScreen, AFreshUnlockIsAnnouncedOnceTwoSecondsAfterEntry) {
    // The order matters: the screen is entered first and the unlock follows, so item 2 was built
    // as locked and must change its picture when the announcement comes.
    MyChooseStep* step = enterChoice();
    model().unLockNextCurrent();  // a juice finished since the list was built: the fruit still shows locked
    // 1.9 seconds is just short of the two-second delay and 2.05 just past it, which pins the
    // moment between them.
    h.advance(1.9);
    EXPECT_EQ(played("applaud.mp3"), 0);
    h.advance(0.15);
    EXPECT_EQ(played("applaud.mp3"), 1);
    EXPECT_EQ(GameData::getPreUnlockStep(), 2);
    std::vector<engine::ParticleSystem*> shown = particles();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->getTexture(), cached("fruits/cherry/happy.png"));
    EXPECT_EQ(shown[0]->getPosition(), VNVisibleRect::getRealPoint(480, -10, false, true));
    EXPECT_GT(h.runningActions(item(step, 2)), 0u) << "pulses";
    EXPECT_EQ(item(step, 2)->getTexture(), cached("fruits/cherry/choose.png")) << "now playable";
    h.advance(0.35);
    // The list has scrolled so that the new fruit is in the middle. With an item at x 600 in a
    // view 800 wide the container stands at -600 + 400 = -200, which shows the item at 400.
    EXPECT_NEAR(step->getList()->getContainer()->getPositionX(),
                -item(step, 2)->getPositionX() + step->getList()->getViewSize().width / 2, 0.5);

    h.tapNode(item(step, 2));
    EXPECT_EQ(model().getFruitName(), "cherry");

    // On the second visit getPreUnlockStep is already 2, so the wait of 2.5 seconds passes without
    // another applause.
    enterChoice();
    h.advance(2.5);
    EXPECT_EQ(played("applaud.mp3"), 1) << "announced once";
}

TEST_F(ChooseScreen, NextLeadsThroughTheFadeToTheFirstStep) {
    // Replaces the factory row before the tap on next, which is when the first step is made. The
    // probe's name later proves which row was used.
    probeStep("FruitGameLayer");
    MyChooseStep* step = enterChoice();
    h.advance(2.05);
    h.tapNode(item(step, 0));
    h.advance(1.05);
    h.tapNode(scene_->getNextButton());
    EXPECT_EQ(played("next page.mp3"), 1);
    EXPECT_FALSE(scene_->getNextButton()->isVisible());
    EXPECT_TRUE(control().isChanging());
    // This tap falls into the fade, when the old screen is still there; the count must stay at the
    // one sound of the earlier pick.
    h.tapNode(item(step, 1));
    EXPECT_EQ(played("select.mp3"), 1) << "the list takes no more taps";
    h.advance(1.2);
    std::vector<ProbeStep*> steps = h.findAllOfType<ProbeStep>();
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0]->stepName, "FruitGameLayer");
    EXPECT_EQ(model().getStepQueue().size(), 3u);
    // The old screen is released only after the change, so two more frames pass before the test
    // asks for live objects and cached pictures.
    h.step(2);
    EXPECT_EQ(h.liveCount("MyChooseStep"), 0);
    EXPECT_EQ(cached("fruits/apple/choose.png"), nullptr) << "the list pictures left the cache";
}

TEST_F(ChooseScreen, WithoutAFirstStepTheScreenStaysAndStillOffersStartOver) {
    setStep("FruitGameLayer", nullptr);  // the first step's row makes nothing
    MyChooseStep* step = enterChoice();
    h.advance(2.05);
    h.tapNode(item(step, 0));
    h.advance(1.05);
    // Clears what entering and picking have logged, so both messages must come from the tap on
    // next.
    h.clearLog();
    h.tapNode(scene_->getNextButton());
    EXPECT_TRUE(h.logContains("FruitGameLayer has no create function in name_flow"));
    EXPECT_TRUE(h.logContains("nextScene is null or curentScene"));
    // The button goes away and the list stays closed even though no scene follows, so the back key
    // is the player's way out. That is why the test ends by opening the dialog with it.
    EXPECT_FALSE(scene_->getNextButton()->isVisible());
    h.tapNode(item(step, 1));
    EXPECT_EQ(model().getFruitName(), "apple");
    h.back();
    EXPECT_EQ(dialogs().size(), 1u);
    EXPECT_EQ(h.runningScene(), scene_);
}

}  // namespace
