/*
 * Plays an animation read from a layout file on a node tree and checks, step by step, which frame
 * the timeline is on and what it has written to the nodes. The fixture writes the files, loads the
 * tree and the timeline from the same layout and attaches one to the other. Tests start a range
 * with play() or playRange(), which applies the start frame at once, and then move the clock with
 * h.step(n), worth n frames at speed 1. The clock reaches the timeline only through a root that is
 * on the running scene.
 */
#include "UiFixture.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/NodeLookup.h"
#include "engine/ui/Timeline.h"

namespace engine::ui {
namespace {

// A panel moved from x 0 to 100 over frames 0-10 (linear) and on to 200 at
// frame 20 (quadIn); hidden up to frame 5; opacity and picture keys.
class TimelineTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        writePng("a.png", 4, 4);
        writePng("b.png", 8, 8);
        // The keys and the events stand out of frame order, "hide" runs from a higher frame to a
        // lower one, and one track names a node that is not in the tree. Loading and playing must
        // cope with all three, so keep them when editing the layout.
        writeLayout("anim.csb", R"(
          <node kind="Node" name="root">
            <node kind="Node" name="panel" id="p1"/>
            <node kind="ImageView" name="pic" texture="a.png"/>
          </node>
          <timeline duration="110">
            <animation name="in" start="0" end="10"/>
            <animation name="standby" start="10" end="20"/>
            <animation name="hide" start="70" end="50"/>
            <track target="p1" property="position">
              <key frame="10" value="100,0" ease="quadIn"/>
              <key frame="0" value="0,0"/>
              <key frame="20" value="200,0"/>
              <key frame="50" value="500,5"/>
              <key frame="70" value="700,7"/>
            </track>
            <track target="p1" property="visible">
              <key frame="5" value="true"/>
              <key frame="15" value="false"/>
            </track>
            <track target="pic" property="texture">
              <key frame="10" value="b.png"/>
            </track>
            <track target="nobody" property="rotation"><key frame="0" value="45"/></track>
            <event frame="8" name="late"/>
            <event frame="3" name="early"/>
          </timeline>)");
        root = LayoutLoader::createNode("anim.csb");
        panel = findByName(root, "panel");
        // No key holds this position, so a later change proves that the timeline wrote it. The
        // hidden start does the same for the "visible" key at frame 5.
        panel->setPosition(Vec2(-1, -1));
        panel->setVisible(false);
        timeline = LayoutLoader::createTimeline("anim.csb");
        // The test's own reference, given back in TearDown. It lets a test question the timeline
        // after the root has been destroyed.
        timeline->retain();
        scene->addChild(root);
        timeline->attach(root);
    }
    void TearDown() override {
        // Null when a test's callback has already released the timeline; a second release would be
        // one too many.
        if (timeline) timeline->release();
        UiTest::TearDown();
    }
    float x() const { return panel->getPositionX(); }

    Node* root = nullptr;
    Node* panel = nullptr;
    Timeline* timeline = nullptr;
};

TEST_F(TimelineTest, AttachedIsIdleUntilPlayed) {
    h.step(5);
    EXPECT_EQ(panel->getPosition(), Vec2(-1, -1));
    EXPECT_FALSE(timeline->isPlaying());
}

TEST_F(TimelineTest, ForwardRangeAppliesFramesWithEasesAndStopsOnTheEnd) {
    int ends = 0;
    // The timeline must have stopped and applied the end frame before it calls this, because
    // handlers read the nodes and may start the next range.
    timeline->setLastFrameCallback([&] {
        ++ends;
        EXPECT_FALSE(timeline->isPlaying());
        EXPECT_EQ(x(), 200);  // values applied before the callback
    });
    timeline->playRange(0, 20, false);
    EXPECT_EQ(x(), 0);                 // the start frame at the call
    EXPECT_FALSE(panel->isVisible());  // before the first held key: unchanged
    h.step(5);
    EXPECT_EQ(timeline->getCurrentFrame(), 5);
    EXPECT_FLOAT_EQ(x(), 50);
    EXPECT_TRUE(panel->isVisible());
    // The ease of a key shapes the span that starts at it, so quadIn on frame 10 rules frames 10
    // to 20. The step also jumps over frame 10 itself, yet the picture key there must still take
    // effect.
    h.step(10);  // frame 15: 100 + 100·0.5²
    EXPECT_FLOAT_EQ(x(), 125);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(asImageView(findByName(root, "pic"))->getFile(), "b.png");
    h.step(5);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(timeline->isPlaying());
    h.step(10);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(timeline->getCurrentFrame(), 20);
}

TEST_F(TimelineTest, LoopingFiresAtEveryEndAndTheCallbackStaysAcrossPlays) {
    int ends = 0;
    timeline->setLastFrameCallback([&] { ++ends; });
    timeline->play("standby", true);
    // Ends exactly on frame 20, which stays applied for this tick. The wrap to the start frame
    // costs one more frame, so a looping pass over "standby" takes 11 frames: 10 of movement and 1
    // to go back.
    h.step(10);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(x(), 200);
    h.step(1);  // goes on at the start frame
    EXPECT_EQ(timeline->getCurrentFrame(), 10);
    h.step(10);
    EXPECT_EQ(ends, 2);
    EXPECT_TRUE(timeline->isPlaying());
    // A new play() keeps the callback; only clearLastFrameCallback() stops the count below.
    timeline->play("in", false);
    h.step(10);
    EXPECT_EQ(ends, 3);
    timeline->clearLastFrameCallback();
    timeline->play("in", false);
    h.step(10);
    EXPECT_EQ(ends, 3);
}

TEST_F(TimelineTest, InThenStandbyLoopingThroughTheLastFrameCallback) {
    std::vector<int> endFrames;
    timeline->setLastFrameCallback([&] {
        endFrames.push_back(timeline->getCurrentFrame());
        // Starting a range from inside the callback must survive the end of the tick that called
        // it. The size check does this once; later ends of the loop are just noted.
        if (endFrames.size() == 1) timeline->play("standby", true);
    });
    timeline->play("in", false);
    h.step(10);
    EXPECT_TRUE(timeline->isPlaying());
    EXPECT_EQ(x(), 100);
    h.step(10);
    EXPECT_EQ(endFrames, (std::vector<int>{10, 20}));
}

TEST_F(TimelineTest, BackwardRangeRestsOnItsStartAndFiresOnce) {
    int ends = 0;
    timeline->setLastFrameCallback([&] { ++ends; });
    timeline->play("hide", true);  // 70 → 50; loop is ignored
    EXPECT_EQ(x(), 700);
    EXPECT_EQ(ends, 0);
    // Starting the backward range applied frame 70 but told nothing. The end is told on the first
    // tick after the call, never inside play() here, so a caller can finish its own setup first.
    h.step();
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(timeline->isPlaying());
    h.step(30);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(panel->getPosition(), Vec2(700, 7));  // frame 50 never applied
}

TEST_F(TimelineTest, GotoFramePauseResumeSpeedAndUnknownNames) {
    timeline->playRange(0, 20, false);
    h.step(4);
    // Frame 0 is applied by the call itself: x was 40 at frame 4 and is 0 before another step.
    timeline->gotoFrameAndPause(0);
    EXPECT_EQ(x(), 0);
    EXPECT_FALSE(timeline->isPlaying());
    h.step(4);
    EXPECT_EQ(x(), 0);

    timeline->playRange(0, 20, false);
    timeline->pause();
    h.step(4);
    EXPECT_EQ(timeline->getCurrentFrame(), 0);
    timeline->resume();
    timeline->setSpeed(2);
    // Two steps at speed 2 make frame 4.
    h.step(2);
    EXPECT_EQ(timeline->getCurrentFrame(), 4);

    // A failed play() only logs and returns false; the timeline keeps its place.
    EXPECT_FALSE(timeline->play("nope", false));
    EXPECT_TRUE(Harness::logContains("Timeline: play failed: nope"));
    EXPECT_EQ(timeline->getCurrentFrame(), 4);
}

TEST_F(TimelineTest, FrameEventsInFrameOrderOncePerPass) {
    std::vector<std::string> events;
    timeline->setFrameEventCallback([&](const std::string& name, Node* n) {
        EXPECT_EQ(n, root);
        events.push_back(name);
    });
    timeline->play("in", true);
    h.step(10);  // one long tick passes both events
    EXPECT_EQ(events, (std::vector<std::string>{"early", "late"}));
    // From the end at frame 10, one frame goes back to 0 and ten more pass frames 3 and 8 again,
    // so both events are told a second time.
    h.stepDt(11.0 / 60);
    EXPECT_EQ(events, (std::vector<std::string>{"early", "late", "early", "late"}));
}

TEST_F(TimelineTest, OffStageTheTimelineWaits) {
    // The extra reference keeps the tree alive between the two parents.
    root->retain();
    timeline->playRange(0, 20, false);
    // Without cleanup the range stays in play but gets no ticks, so it goes on from frame 0 once
    // the root is back.
    root->removeFromParent(false);
    h.step(5);
    EXPECT_EQ(timeline->getCurrentFrame(), 0);
    scene->addChild(root);
    root->release();
    h.step(5);
    EXPECT_EQ(timeline->getCurrentFrame(), 5);
}

TEST_F(TimelineTest, CleanupStopsThePlayingAndALaterPlayGoesOn) {
    root->retain();
    timeline->playRange(0, 20, false);
    root->removeFromParent();  // with cleanup
    EXPECT_FALSE(timeline->isPlaying());
    scene->addChild(root);
    root->release();
    timeline->playRange(0, 20, false);
    h.step(3);
    EXPECT_EQ(timeline->getCurrentFrame(), 3);
}

TEST_F(TimelineTest, RunAsAnActionOnTheRootItBindsAtItsFirstTick) {
    Timeline* other = LayoutLoader::createTimeline("anim.csb");
    Node* second = LayoutLoader::createNode("anim.csb");
    scene->addChild(second);
    second->runAction(other);
    // other was never attached by hand. This tick binds it to the node that runs it, and must come
    // before playRange() so that there is a tree to write to.
    h.step();
    EXPECT_EQ(other->getRoot(), second);
    other->playRange(0, 20, false);
    EXPECT_EQ(findByName(second, "panel")->getPositionX(), 0);
    h.step(10);
    EXPECT_EQ(findByName(second, "panel")->getPositionX(), 100);
    EXPECT_EQ(x(), -1);  // the first tree is not touched
}

TEST_F(TimelineTest, CallbackMayDestroyTheRootAndTheTimeline) {
    timeline->setLastFrameCallback([this] {
        root->removeFromParent();
        // With the root gone and this reference dropped, draining the pool could free the timeline
        // while its own tick is still running. It has to stay alive until the callback returns and
        // be gone after the step, as the live count checks.
        timeline->release();  // the owner lets go, as a closing dialog does
        timeline = nullptr;
        Harness::drainPool();
    });
    timeline->play("in", false);
    h.step(12);
    EXPECT_EQ(timeline, nullptr);
    EXPECT_EQ(Harness::liveCount("engine::ui::Timeline"), 0);
}

TEST_F(TimelineTest, ADestroyedRootUnbindsTheTimeline) {
    root->removeFromParent();
    Harness::drainPool();
    h.step();
    // The pointer must become null and not go on naming the destroyed node. The fixture's root and
    // panel are dead from here on, so only the timeline may be used.
    EXPECT_EQ(timeline->getRoot(), nullptr);
    timeline->play("in", false);  // nothing to apply, nothing to crash
    h.step(12);
}

}  // namespace
}  // namespace engine::ui
