/*
 * Runs the home screen in the harness and checks its intro, its buttons and the exit question up
 * to the end of the director. The fixture puts an application object behind the screen and swaps
 * the URL opener for one that records, so a press on the privacy button is seen as an entry in
 * opened_. Most tests start with showHome(), which waits until the title has played in. Play is
 * followed through the loading screen to the first pancake step, and the last test repeats the
 * layout check on three frame shapes.
 */
#include <string>
#include <vector>

#include "GameFlowFixture.h"
#include "app/Dialog.h"
#include "app/HomeScene.h"
#include "app/SceneWith.h"
#include "app/WBVisibleFit.h"
#include "engine/runtime/EngineServices.h"
#include "engine/scene/Application.h"
#include "engine/scene/View.h"
#include "engine/ui/Button.h"
#include "engine/ui/Timeline.h"
#include "recipes/PancakeStep1.h"

namespace {

class Home : public GameFlowTest {
  protected:
    void SetUp() override {
        GameFlowTest::SetUp();
        app_ = new AppDelegate;  // openURL is the application's
        opened_.clear();
        // Static opened_ can be used without a capture, so the opener holds no pointer to a
        // fixture. It returns true, as if the page had opened.
        engine::Application::setUrlOpener([](const std::string& url) {
            opened_.push_back(url);
            return true;
        });
    }
    void TearDown() override {
        delete app_;
        // Runs after the application is gone and before the base clean-up, so later tests do not
        // write to opened_.
        engine::installEngineServices();  // the engine's own URL opener again
        GameFlowTest::TearDown();
    }
    /// The home screen running, its title animation played in.
    HomeScene* showHome() {
        engine::Director::instance().runScene(HomeScene::createScene());
        h.step();
        HomeScene* home = h.findAllOfType<HomeScene>().at(0);
        // Covers the 0.1 s wait and the 30 frames of "in", so the buttons are in place for a tap.
        // The scene has to be stepped first, or findAllOfType finds no screen and at(0) throws.
        h.advance(0.7);
        return home;
    }
    // Finds the button by its z order, so no other child may use that value. Gives null when there
    // is none.
    engine::Node* privacyButton(HomeScene* home) {
        for (engine::Node* child : home->getChildren())
            if (child->getLocalZOrder() == HomeScene::kPrivacyZOrder) return child;
        return nullptr;
    }
    static int androidLines(const std::string& part) {
        return engine::platform::androidLogCount("from jni", part);
    }

    AppDelegate* app_ = nullptr;
    static std::vector<std::string> opened_;
};
std::vector<std::string> Home::opened_;

TEST_F(Home, BuiltWithItsIntroAndPrivacyButton) {
    engine::Director::instance().runScene(HomeScene::createScene());
    h.step();
    HomeScene* home = h.findAllOfType<HomeScene>().at(0);
    engine::ui::Timeline* timeline = home->getTimeline();
    ASSERT_NE(timeline, nullptr);
    EXPECT_FALSE(timeline->isPlaying()) << "the intro waits 0.1 s";
    h.advance(0.1);
    h.step();
    EXPECT_TRUE(timeline->isPlaying());
    h.advance(0.6);  // "in" is 30 frames
    EXPECT_TRUE(timeline->isPlaying()) << "standby loops";
    // By now "in" is over and the standby loop turns between frames 40 and 100; the exact frame
    // does not matter.
    EXPECT_GE(timeline->getCurrentFrame(), 40);
    EXPECT_LE(timeline->getCurrentFrame(), 100);

    engine::Node* privacy = privacyButton(home);
    ASSERT_NE(privacy, nullptr);
    const engine::Size size = privacy->getContentSize();
    // The button's centre lies half its size plus 15 from the left and top edges. With a button of
    // 100 x 40 on a height of 768 that is (65, 733).
    EXPECT_EQ(privacy->getPosition(),
              engine::Vec2(size.width / 2 + 15, home->getContentSize().height - 15 - size.height / 2));
}

TEST_F(Home, PlayStartsTheFirstPancakeStepBehindTheLoadingScreenOnce) {
    HomeScene* home = showHome();
    engine::Node* privacy = privacyButton(home);
    h.tapNode(h.find("btn_play"));
    EXPECT_TRUE(home->isTouchLocked());
    ASSERT_TRUE(AdLoadingLayerBase::loadingDoneCallback);
    // Until the loading screen covers it, the privacy button still answers.
    h.tapNode(privacy);
    EXPECT_EQ(opened_, std::vector<std::string>{HomeScene::kPrivacyPolicyUrl});
    h.step();
    EXPECT_EQ(loadingScreens(), 1u);
    // The next step is already built while the home screen is still running; it waits behind the
    // loading screen.
    EXPECT_EQ(h.liveCount("PancakeStep1"), 1);

    // Play again and more games after play: ignored, also when they are reached.
    home->touchBtn(h.find("btn_play"), engine::ui::TouchPhase::ENDED);
    home->touchBtn(h.find("btn_more"), engine::ui::TouchPhase::ENDED);
    // Frees what only the pool still holds, so the count shows the steps that are really kept.
    h.drainPool();
    EXPECT_EQ(h.liveCount("PancakeStep1"), 1);
    EXPECT_EQ(androidLines("MoreGamesJNI::show"), 0);

    waitOutLoadingScreen();
    // One scene on the stack: the step replaced the home screen and was not pushed over it.
    ASSERT_EQ(h.sceneStack().size(), 1u);
    EXPECT_FALSE(h.findAllOfType<PancakeStep1>().empty());
    EXPECT_TRUE(h.findAllOfType<HomeScene>().empty());
    EXPECT_FALSE(AdLoadingLayerBase::loadingDoneCallback);
    int starts = 0;
    for (const auto& call : sounds().calls())
        starts += call.operation == "playEffect" && call.name == "start.mp3";
    // The presses that were ignored must not play the start sound either.
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(h.liveCount("HomeScene"), 0);
}

TEST_F(Home, MoreGamesLeavesTheScreenLive) {
    showHome();
    h.tapNode(h.find("btn_more"));
    EXPECT_EQ(androidLines("MoreGamesJNI::show"), 1);
    h.step();
    // More games sets no lock, so play must still work afterwards.
    h.tapNode(h.find("btn_play"));
    EXPECT_TRUE(AdLoadingLayerBase::loadingDoneCallback);
}

TEST_F(Home, PrivacyButtonAnswersOnlyAtTheTouchEnd) {
    HomeScene* home = showHome();
    home->openPrivacyPolicy(nullptr, engine::ui::TouchPhase::BEGAN);
    EXPECT_TRUE(opened_.empty());
    home->openPrivacyPolicy(nullptr, engine::ui::TouchPhase::ENDED);
    EXPECT_EQ(opened_.size(), 1u);
}

TEST_F(Home, ExitQuestion) {
    HomeScene* home = showHome();
    h.back();
    std::vector<Dialog*> dialogs = h.findAllOfType<Dialog>();
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0]->getParent(), home);
    EXPECT_EQ(dialogs[0]->getLocalZOrder(), 50);
    // A dialog ignores the back key while it comes in, so the second press has to wait.
    h.advance(0.5);
    h.back();  // closes it
    h.advance(0.5);
    EXPECT_TRUE(h.findAllOfType<Dialog>().empty());
    // -1 stands for no exit asked; a yes turns it into 0, and the director ends one step later.
    EXPECT_EQ(h.exitStatus(), -1);

    h.back();
    h.advance(0.5);
    h.tapNode(h.find("btn_yes"));
    EXPECT_EQ(h.exitStatus(), 0);
    h.step();
    EXPECT_TRUE(h.directorEnded());
}

TEST_F(Home, NoOnTheExitQuestionOnlyClosesIt) {
    showHome();
    h.back();
    h.advance(0.5);
    h.tapNode(h.find("btn_no"));
    h.advance(0.5);
    EXPECT_TRUE(h.findAllOfType<Dialog>().empty());
    EXPECT_EQ(h.exitStatus(), -1);
    // No must leave no end waiting for the next step either.
    EXPECT_FALSE(engine::Director::instance().isEndPending());
}

}  // namespace

// The play button stands in the middle of the screen and wholly on it, on a
// wide, a 4:3 and a portrait frame alike.
TEST_F(Home, PlayButtonCentredOnEveryScreenShape) {
    for (const engine::Size frame :
         {engine::Size(2436, 1125), engine::Size(1024, 768), engine::Size(800, 1280)}) {
        SCOPED_TRACE(::testing::Message() << frame.width << "x" << frame.height);
        engine::HarnessOptions options;
        options.frameSize = frame;
        // Starts the harness again with this frame, so the scenes of the shape before do not carry
        // over.
        h.start(options);
        // The real design size is shared state that the fit overwrites, so the full area is put
        // back before each fit. For 2436 x 1125 the fit then gives 1136 x 524.63, and the button's
        // centre belongs near x = 568.
        visibleFit::WBVisibleFit::getRealDesignSize() = engine::Size(1136, 768);
        visibleFit::WBVisibleFit::setDesignSize(engine::Size(960, 640));
        const engine::Size real = visibleFit::WBVisibleFit::getRealDesignSize();
        engine::Director::instance().getView()->setDesignResolution(real.width, real.height);
        showHome();
        engine::Node* play = h.find("btn_play");
        ASSERT_NE(play, nullptr);
        EXPECT_NEAR(h.centreOf(play).x, real.width / 2, 1);
        // Both corners go through the node's whole transform, so the scale of the button and its
        // parents is counted in.
        const engine::Vec2 low = play->convertToWorldSpace(engine::Vec2(0, 0));
        const engine::Vec2 high = play->convertToWorldSpace(
            engine::Vec2(play->getContentSize().width, play->getContentSize().height));
        EXPECT_GE(low.x, 0);
        EXPECT_LE(high.x, real.width);
    }
}
