/*
 * Drives a step screen through its next button and its start-over question. The back key opens the
 * question as a child dialog; yes does not go home at once but leaves a task in
 * AdLoadingLayerBase::loadingDoneCallback, and home comes once the loading screen is over. The
 * last test follows who holds the home scene while that task waits.
 */
#include <string>

#include "GameFlowFixture.h"
#include "app/Dialog.h"
#include "app/HomeScene.h"
#include "app/SceneWith.h"
#include "app/StepLayer.h"
#include "engine/ui/Widget.h"

namespace {

class TestStep : public StepLayer {
  public:
    ENGINE_CREATE_FUNC(TestStep)
    using StepLayer::init;
    bool init() override { return StepLayer::init("ignored.csb"); }
};

class Steps : public GameFlowTest {
  protected:
    /// A step screen running, its next button slid in.
    TestStep* showStep() {
        engine::Director::instance().runScene(sceneWith<TestStep>());
        h.step();
        TestStep* step = h.findAllOfType<TestStep>().at(0);
        step->showNextBtn();
        h.advance(0.5);
        return step;
    }
    static int played(const std::string& name) {
        int count = 0;
        for (const auto& call : sounds().calls())
            count += call.operation == "playEffect" && call.name == name;
        return count;
    }
    /// The start-over question after the back key, open.
    Dialog* askStartOver() {
        // Null stands for no dialog as well as for more than one, so callers assert before use.
        h.back();
        h.advance(0.3);
        std::vector<Dialog*> dialogs = h.findAllOfType<Dialog>();
        return dialogs.size() == 1 ? dialogs[0] : nullptr;
    }
};

TEST_F(Steps, NextPlaysThePageSoundOnceAndDisablesTheButton) {
    TestStep* step = showStep();
    engine::ui::Widget* next = step->getNextButton();
    ASSERT_NE(next, nullptr) << "the overlay wash.csb, whatever name was given";
    // Only a finished tap counts: began and moved play nothing. The tap disables the button, so
    // the second tap adds no sound.
    step->onNextClicked(next, engine::ui::TouchPhase::BEGAN);
    step->onNextClicked(next, engine::ui::TouchPhase::MOVED);
    EXPECT_EQ(played("next page.mp3"), 0);
    h.tapNode(next);
    EXPECT_EQ(played("next page.mp3"), 1);
    EXPECT_FALSE(next->isEnabled());
    h.tapNode(next);
    EXPECT_EQ(played("next page.mp3"), 1);
}

TEST_F(Steps, BackAsksToStartOverAndASecondBackClosesTheQuestion) {
    TestStep* step = showStep();
    Dialog* dialog = askStartOver();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getParent(), step);
    EXPECT_EQ(dialog->getTag(), StepLayer::kStartOverTag);
    EXPECT_EQ(dialog->getLocalZOrder(), 50);
    h.back();
    h.advance(0.5);
    EXPECT_TRUE(h.findAllOfType<Dialog>().empty());
    EXPECT_FALSE(AdLoadingLayerBase::loadingDoneCallback);

    ASSERT_NE(askStartOver(), nullptr);
    h.tapNode(h.find("btn_no"));
    h.advance(0.5);
    EXPECT_TRUE(h.findAllOfType<Dialog>().empty());
    EXPECT_FALSE(AdLoadingLayerBase::loadingDoneCallback);
    EXPECT_EQ(loadingScreens(), 0u);
}

TEST_F(Steps, YesGoesHomeBehindTheLoadingScreen) {
    showStep();
    ASSERT_NE(askStartOver(), nullptr);
    h.tapNode(h.find("btn_yes"));
    ASSERT_TRUE(AdLoadingLayerBase::loadingDoneCallback);
    waitOutLoadingScreen();
    ASSERT_EQ(h.sceneStack().size(), 1u);
    EXPECT_FALSE(h.findAllOfType<HomeScene>().empty());
    EXPECT_TRUE(h.findAllOfType<TestStep>().empty());
    EXPECT_EQ(played("start.mp3"), 0);
}

TEST_F(Steps, YesFromAnotherDialogIsIgnored) {
    TestStep* step = showStep();
    Dialog* other = Dialog::create(true, "?");
    // A tag other than kStartOverTag is refused, and so is a null sender.
    other->setTag(7);
    step->onYesClickd(other);
    step->onYesClickd(nullptr);
    EXPECT_FALSE(AdLoadingLayerBase::loadingDoneCallback);
}

// A scene held for the loading screen's task is let go however the task ends.
TEST_F(Steps, HeldHomeSceneIsReleasedWhenItsTaskIsReplacedDroppedOrRun) {
    TestStep* step = showStep();
    Dialog* question = Dialog::create(true, "?");
    // Without this tag onYesClickd would ignore the dialog and leave no task.
    question->setTag(StepLayer::kStartOverTag);
    step->onYesClickd(question);
    step->onYesClickd(question);  // yes twice: the first task and its scene go
    // Draining the pool ends the autoreleased references, so a scene still alive is held by
    // something. Two scenes were made, and the one of the replaced task is gone.
    h.drainPool();
    EXPECT_EQ(h.liveCount("HomeScene"), 1);

    AdLoadingLayerBase::loadingDoneCallback = nullptr;  // dropped without running
    h.drainPool();
    EXPECT_EQ(h.liveCount("HomeScene"), 0);

    // Run: the director keeps the scene, nothing more.
    engine::Scene* home = HomeScene::createScene();
    // The task takes one reference of its own when it is made, before the loading screen is given
    // it.
    const unsigned before = home->getReferenceCount();
    std::function<void()> task = StepLayer::goHomeTask(home);
    EXPECT_EQ(home->getReferenceCount(), before + 1);
    AdLoadingLayerBase::loadingDoneCallback = task;
    // Run through the local copy, because running it empties the static callback. The local copy
    // is then cleared as well, so that after the steps the scene lives on through the director and
    // not through the task.
    task();
    EXPECT_FALSE(AdLoadingLayerBase::loadingDoneCallback);
    task = nullptr;
    h.step(2);
    EXPECT_EQ(h.runningScene(), home);
    EXPECT_EQ(h.liveCount("HomeScene"), 1);
}

}  // namespace
