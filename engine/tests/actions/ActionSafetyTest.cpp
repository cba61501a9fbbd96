// Steps that remove, clean up or free their own target, pauses, and targets
// destroyed with actions still on them.

#include <string>
#include <vector>

#include "Stage.h"
#include "engine/actions/CallBack.h"
#include "engine/actions/Delay.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"

using namespace engine;
using engine::testing_support::Stage;

namespace {

int liveNodes() {
    return Ref::liveCountOf("engine::Node");
}

TEST_F(Stage, RemoveSelfWithCleanupStillRunsTheRestOfTheTick) {
    Node* n = addNode();
    const int before = liveNodes();
    std::vector<std::string> calls;
    n->runAction(
        Sequence::create(Delay::create(0.1f), RemoveSelf::create(), CallBack::create([&](Node* target) {
                             calls.push_back(target && !target->getParent() ? "detached" : "attached");
                         }),
                         Delay::create(0.1f), CallBack::create([&] { calls.push_back("late"); })));
    n->runAction(RepeatForever::create(MoveBy::create(1, {1, 0})));
    tick(0.15f);
    // The remove-self stopped everything; the call back reached in the same tick still ran.
    EXPECT_EQ(calls, std::vector<std::string>{"detached"});
    EXPECT_EQ(liveNodes(), before - 1);  // freed once the step let go of it
    EXPECT_EQ(ActionManager::instance().runningActionCount(), 0u);
    tick(0.15f);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(Stage, StepMayFreeItsTargetByRelease) {
    Node* n = Node::create();
    n->retain();  // held only by us, not by a parent
    n->onEnter();
    const int before = liveNodes();
    AutoreleasePool::instance().drain();
    n->runAction(Sequence::create(CallBack::create([n] {
                                      n->onExit();
                                      n->release();  // the last reference goes during the step
                                  }),
                                  CallBack::create([](Node* target) { EXPECT_NE(target, nullptr); })));
    n->runAction(MoveBy::create(1, {5, 0}));
    tick();
    EXPECT_EQ(liveNodes(), before - 1);
    EXPECT_EQ(ActionManager::instance().runningActionCount(), 0u);
    tick();
}

TEST_F(Stage, StepMayStopEveryActionOfItsTargetIncludingItself) {
    Node* n = addNode();
    int calls = 0;
    n->runAction(RepeatForever::create(CallBack::create([&] {
        ++calls;
        n->stopAllActions();
    })));
    n->runAction(MoveBy::create(1, {5, 0}));
    tick();
    tick();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(n->getPositionX(), 0);  // the move after it never stepped
}

TEST_F(Stage, ExplicitPauseAndOffStageAreIndependent) {
    Node* n = addNode();
    n->runAction(MoveBy::create(1, {100, 0}));
    tick(0.25f);
    n->pause();
    tick(0.25f);
    EXPECT_FLOAT_EQ(n->getPositionX(), 25);

    n->retain();
    n->removeFromParent(false);  // off stage as well
    root->addChild(n);           // back on stage: still explicitly paused
    n->release();
    tick(0.25f);
    EXPECT_FLOAT_EQ(n->getPositionX(), 25);

    n->resume();
    tick(0.25f);
    EXPECT_FLOAT_EQ(n->getPositionX(), 50);  // goes on where it stopped

    n->retain();
    n->removeFromParent(false);
    tick(0.25f);
    EXPECT_FLOAT_EQ(n->getPositionX(), 50);  // off stage accumulates nothing
    root->addChild(n);
    n->release();
    tick(0.5f);
    EXPECT_FLOAT_EQ(n->getPositionX(), 100);
}

TEST_F(Stage, ActionsOnANodeNotYetRunningWaitForItToEnter) {
    Node* n = Node::create();
    n->retain();
    n->runAction(MoveBy::create(0.5f, {10, 0}));
    ticks(3, 0.5f);
    EXPECT_EQ(n->getPositionX(), 0);
    root->addChild(n);
    n->release();
    tick(0.5f);
    EXPECT_EQ(n->getPositionX(), 10);
}

TEST_F(Stage, DestroyedTargetDropsItsActions) {
    const int before = Ref::liveCountOf("engine::MoveBy");
    {
        Node* n = Node::create();
        n->runAction(RepeatForever::create(MoveBy::create(1, {1, 0})));
        EXPECT_EQ(ActionManager::instance().runningActionCount(), 1u);
        AutoreleasePool::instance().drain();  // never added to a parent: freed here
    }
    EXPECT_EQ(ActionManager::instance().runningActionCount(), 0u);
    EXPECT_EQ(Ref::liveCountOf("engine::MoveBy"), before);
    tick();
}

}  // namespace
