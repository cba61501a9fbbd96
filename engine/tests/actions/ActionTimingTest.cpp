// When actions start, step and end, measured in ticks of a manual clock.

#include <string>
#include <vector>

#include "Stage.h"
#include "engine/actions/CallBack.h"
#include "engine/actions/Delay.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"

using namespace engine;
using engine::testing_support::Stage;

namespace {

struct CompletionCase {
    float duration;
    float dt;
    int ticksBeforeRun;  // the action is run at this time
    int expectedTicks;   // first tick whose time reaches start + duration
};

class ActionCompletion : public Stage, public ::testing::WithParamInterface<CompletionCase> {};

TEST_P(ActionCompletion, EndsInTheFirstTickReachingStartPlusDuration) {
    const CompletionCase c = GetParam();
    Node* n = addNode();
    ticks(c.ticksBeforeRun, c.dt);
    n->runAction(MoveBy::create(c.duration, {100, 0}));
    int taken = 0;
    // The cap turns an action that never ends into a failed count instead of a test that hangs.
    while (n->getNumberOfRunningActions() > 0 && taken < 10000) {
        tick(c.dt);
        ++taken;
    }
    EXPECT_EQ(taken, c.expectedTicks);
    // The last tick may overshoot, as 0.3 s does for a 0.25 s move, yet the node must stop at
    // exactly the full distance.
    EXPECT_EQ(n->getPosition(), Vec2(100, 0));
}

// A duration of 0 still takes one tick, because nothing steps inside runAction. 3.2888889 s is
// about 197.3 frames of 1/60 s, so that move ends in frame 198.
INSTANTIATE_TEST_SUITE_P(
    Table, ActionCompletion,
    ::testing::Values(CompletionCase{1.0f, 1.0f / 60, 0, 60}, CompletionCase{0.3f, 1.0f / 60, 0, 18},
                      CompletionCase{0.5f, 0.1f, 7, 5}, CompletionCase{0.25f, 0.1f, 3, 3},
                      CompletionCase{3.2888889f, 1.0f / 60, 0, 198}, CompletionCase{0.0f, 1.0f / 60, 0, 1},
                      CompletionCase{2.0f, 0.5f, 1, 4}));

TEST_F(Stage, InstantCallBackFiresInTheNextTickNeverInsideRunAction) {
    Node* n = addNode();
    int calls = 0;
    n->runAction(CallBack::create([&] { ++calls; }));
    EXPECT_EQ(calls, 0);
    tick();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST_F(Stage, ActionRunDuringATickFirstStepsInTheNext) {
    Node* n = addNode();
    Node* other = addNode();
    std::vector<std::string> order;
    n->runAction(CallBack::create([&] {
        order.push_back("first");
        // This action is run before the one on n below, yet fires after it in the next tick: n was
        // the first of the two nodes to get an action, and that decides whose actions step first.
        other->runAction(CallBack::create([&] { order.push_back("second"); }));
        n->runAction(CallBack::create([&] { order.push_back("third"); }));
    }));
    tick();
    EXPECT_EQ(order, std::vector<std::string>{"first"});
    tick();
    EXPECT_EQ(order,
              (std::vector<std::string>{"first", "third", "second"}));  // targets in first-action order
}

TEST_F(Stage, SequencePassesLeftoverTimeToTheNextChild) {
    Node* n = addNode();
    n->runAction(Sequence::create(MoveBy::create(0.25f, {100, 0}), MoveBy::create(0.25f, {0, 100})));
    ticks(2, 0.2f);  // 0.4 s: the second move has run 0.15 s of its 0.25
    EXPECT_FLOAT_EQ(n->getPositionX(), 100);
    EXPECT_NEAR(n->getPositionY(), 60, 1e-3);
    tick(0.2f);
    EXPECT_EQ(n->getPosition(), Vec2(100, 100));
}

TEST_F(Stage, ConsecutiveInstantsReachedInOneTickAllFireInOrder) {
    Node* n = addNode();
    std::vector<int> fired;
    // i is copied because it is a parameter of mark and is gone by the time the call back fires;
    // fired lives until the end of the test, so a reference to it will do.
    auto mark = [&](int i) { return CallBack::create([&fired, i] { fired.push_back(i); }); };
    n->runAction(
        Sequence::create(mark(1), mark(2), Delay::create(0.1f), mark(3), mark(4), Delay::create(0.1f)));
    tick(0.05f);
    EXPECT_EQ(fired, (std::vector<int>{1, 2}));
    tick(0.2f);  // past the first delay and the second one at once
    EXPECT_EQ(fired, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST_F(Stage, RepeatCyclesKeepTheirExactLength) {
    // A 1.9 s cycle stepped at 60 Hz: each firing lands in the first frame at
    // or after k × 1.9 s, never drifting by the frame's remainder.
    Node* n = addNode();
    std::vector<int> firedAt;
    int frame = 0;
    n->runAction(RepeatForever::create(
        Sequence::create(Delay::create(1.9f), CallBack::create([&] { firedAt.push_back(frame); }))));
    // The call back reads frame through a reference, so it has to hold the number of the tick
    // under way. 60 * 19 frames make 19 s, room for exactly ten cycles.
    for (frame = 1; frame <= 60 * 19; ++frame) tick();
    ASSERT_EQ(firedAt.size(), 10u);
    for (size_t k = 0; k < firedAt.size(); ++k) {
        // The cycle length is widened from the same float the Delay was given. 1.9 s is 114
        // frames, so firings are due in frames 114, 228 and so on up to 1140.
        double due = (k + 1) * static_cast<double>(1.9f);
        int expected = 0;
        double t = 0;
        while (t < due - 1e-6) t += static_cast<double>(kFrame), ++expected;
        EXPECT_EQ(firedAt[k], expected) << "cycle " << k;
    }
}

TEST_F(Stage, RepeatCountsCyclesAndLandsExactly) {
    Node* n = addNode();
    int calls = 0;
    n->runAction(Repeat::create(
        Sequence::create(MoveBy::create(0.3f, {10, 0}), CallBack::create([&] { ++calls; })), 3));
    ticks(2, 0.25f);  // 0.5 s
    EXPECT_EQ(calls, 1);
    // Cycles end at 0.3, 0.6 and 0.9 s, so this one tick from 0.5 to 1.0 s has to finish two of
    // them and run both call backs.
    tick(0.5f);  // 1.0 s: both remaining cycles end
    EXPECT_EQ(calls, 3);
    EXPECT_FLOAT_EQ(n->getPositionX(), 30);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST_F(Stage, ZeroLengthInnerRepeatsOncePerTick) {
    Node* n = addNode();
    int forever = 0, counted = 0;
    n->runAction(RepeatForever::create(CallBack::create([&] { ++forever; })));
    n->runAction(Repeat::create(CallBack::create([&] { ++counted; }), 2));
    // A cycle that takes no time leaves the whole tick over, so repeating until the time is used
    // up would never end. The counted repeat is done in the second tick, which leaves one action
    // running.
    ticks(4, 1.0f);
    EXPECT_EQ(forever, 4);
    EXPECT_EQ(counted, 2);
    EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
}

TEST_F(Stage, SpawnRunsChildrenTogetherAndEndsWithTheLongest) {
    Node* n = addNode();
    int calls = 0;
    n->runAction(Spawn::create(MoveBy::create(0.5f, {100, 0}), MoveBy::create(1.0f, {0, 100}),
                               CallBack::create([&] { ++calls; })));
    tick(0.25f);
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(n->getPositionX(), 50);
    // At 0.75 s the first move is over and x stays at 100, while the second has covered three
    // quarters of its way. Both change the same position, so neither may overwrite the other's
    // axis.
    tick(0.5f);
    EXPECT_EQ(n->getPosition(), Vec2(100, 75));
    tick(0.25f);
    EXPECT_EQ(n->getPosition(), Vec2(100, 100));
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

}  // namespace
