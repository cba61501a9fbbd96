/*
 * Checks when a node's timers and actions run, depending on whether the node is on stage, paused,
 * cleaned up or destroyed. The fixture keeps a scene running and a node with a counting timer
 * outside the tree; tests move nodes in and out, run frames of 0.25 s and read the counters.
 */
#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "engine/actions/MoveBy.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/scene/Scheduler.h"

using namespace engine;

namespace {

// A running scene driven by the frame loop, and a node whose timer counts.
class NodeServicesTest : public engine::test::SceneTest {
  protected:
    void SetUp() override {
        SceneTest::SetUp();
        scene = Scene::create();
        director.runScene(scene);
        frame();
        node = Node::create();
        // The node has no parent yet, so this reference keeps it alive across frames and removals.
        // TearDown gives it back.
        node->retain();
        // An interval of 0 fires once per frame, so the counter equals the number of frames the
        // node spent active.
        node->schedule([this](float) { ++fired; }, "count", 0);
    }
    void TearDown() override {
        node->release();
        SceneTest::TearDown();
    }
    // Hides the base version to fix the step: a one-second move by 100 advances 25 per frame.
    void frame() { SceneTest::frame(0.25f); }

    Scene* scene = nullptr;
    Node* node = nullptr;
    int fired = 0;
};

}  // namespace

TEST_F(NodeServicesTest, TimersAndActionsWaitOffStageAndSurviveReparentingWithoutCleanup) {
    node->runAction(MoveBy::create(1.0f, Vec2(100, 0)));
    frame();
    EXPECT_EQ(fired, 0);  // held until the node enters
    EXPECT_EQ(node->getPositionX(), 0);

    scene->addChild(node);
    frame();
    EXPECT_EQ(fired, 1);
    EXPECT_FLOAT_EQ(node->getPositionX(), 25);

    // The reparenting idiom: off the tree without cleanup, back under another parent.
    Node* other = Node::create();
    scene->addChild(other);
    node->removeFromParent(false);
    frame();
    EXPECT_EQ(fired, 1);
    other->addChild(node, 7);
    frame();
    EXPECT_EQ(fired, 2);
    // The frame spent off the tree added nothing: 25 + 25 = 50, not 75.
    EXPECT_FLOAT_EQ(node->getPositionX(), 50);

    // With cleanup everything stops for good.
    node->removeFromParent();
    other->addChild(node);
    frame();
    EXPECT_EQ(fired, 2);
    EXPECT_FLOAT_EQ(node->getPositionX(), 50);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_FALSE(node->isScheduled("count"));
}

TEST_F(NodeServicesTest, ExplicitPauseOutlivesLeavingAndReenteringTheStage) {
    scene->addChild(node);
    node->pause();
    frame();
    EXPECT_EQ(fired, 0);
    // Leaving and entering lifts only the hold for being off stage. The explicit pause is kept
    // apart from it and ends with resume().
    node->removeFromParent(false);
    scene->addChild(node);
    frame();
    EXPECT_EQ(fired, 0);
    node->resume();
    frame();
    EXPECT_EQ(fired, 1);
}

TEST_F(NodeServicesTest, ADestroyedNodeLeavesNoTimerBehind) {
    Node* doomed = Node::create();
    int calls = 0;
    doomed->schedule([&](float) { ++calls; }, "t", 0);
    scene->addChild(doomed);
    frame();
    EXPECT_EQ(calls, 1);
    doomed->removeFromParent(false);  // not cleaned up, then freed
    frame();
    EXPECT_EQ(Scheduler::instance().timerCountForTarget(doomed), 0);
    frame();
    EXPECT_EQ(calls, 1);
}

TEST_F(NodeServicesTest, ANodeMayRemoveAndFreeItselfInsideItsOwnTimer) {
    Node* self = Node::create();
    int calls = 0;
    self->schedule(
        [&calls, self](float) {
            // Counts before removing, because the node, and this callback with it, may be gone
            // afterwards.
            ++calls;
            self->removeFromParent();  // the parent held the last reference
        },
        "leave", 0);
    scene->addChild(self);
    // Drops the pool's reference, so that the scene holds the only one and the removal in the
    // timer really is the last release.
    AutoreleasePool::instance().drain();
    frame();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    frame();
    EXPECT_EQ(calls, 1);
}
