// What each action kind does to its target: stackable moves, literal
// rotations, scales, fades, eases, reverse and clone.

#include <cmath>
#include <functional>

#include "Stage.h"
#include "engine/actions/CallBack.h"
#include "engine/actions/Delay.h"
#include "engine/actions/EaseBackIn.h"
#include "engine/actions/EaseBackOut.h"
#include "engine/actions/EaseBounceIn.h"
#include "engine/actions/EaseBounceOut.h"
#include "engine/actions/EaseExpoIn.h"
#include "engine/actions/EaseExpoOut.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/Hide.h"
#include "engine/actions/JumpBy.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Place.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/ScaleBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/actions/Spawn.h"

using namespace engine;
using engine::testing_support::Stage;

namespace {

// Runs for 1.325 s in all, past the longest move, so the end positions can be compared exactly: 3
// + 100 and 4 + 50 for b, 10 + 20 for c, whose jump ends level.
TEST_F(Stage, MovesStackAndLandExactly) {
    Node* a = addNode({0.1f, 0.2f});
    a->runAction(MoveTo::create(0.7f, {123.456f, 789.01f}));
    Node* b = addNode({3, 4});
    b->runAction(MoveBy::create(0.5f, {100, 0}));
    b->runAction(MoveBy::create(1.0f, {0, 50}));  // beside the first: both deltas add up
    Node* c = addNode({10, 10});
    c->runAction(JumpBy::create(0.25f, {20, 0}, 150, 1));
    tick(0.125f);
    EXPECT_NEAR(c->getPositionY(), 10 + 150, 1e-3);  // apex halfway
    ticks(6, 0.2f);
    EXPECT_EQ(a->getPosition(), Vec2(123.456f, 789.01f));
    EXPECT_EQ(b->getPosition(), Vec2(103, 54));
    EXPECT_EQ(c->getPosition(), Vec2(30, 10));
}

// MoveBy has to add to the position it finds. If it wrote start plus progress, the 40 units
// dragged in y would be gone after the next tick; as it is, 0.75 s gives (75, 40).
TEST_F(Stage, PositionSetDuringAMovePersists) {
    Node* n = addNode();
    n->runAction(MoveBy::create(1.0f, {100, 0}));
    tick(0.5f);
    n->setPosition(n->getPosition() + Vec2(0, 40));  // a drag
    tick(0.25f);
    EXPECT_NEAR(n->getPositionX(), 75, 1e-4);
    EXPECT_FLOAT_EQ(n->getPositionY(), 40);
    // The move-to reads its start when it first steps: after the move-by's
    // last step in the same tick, at (100, 40) on the shifted path.
    n->runAction(MoveTo::create(0.25f, {0, 0}));
    tick(0.25f);
    EXPECT_NEAR(n->getPositionX(), 0, 1e-4);
    EXPECT_NEAR(n->getPositionY(), 0, 1e-4);
}

TEST_F(Stage, RotationScaleAndFadeRunFromTheirStartValues) {
    Node* n = addNode();
    n->setRotation(10);
    n->setScale(1, 0.4f);
    n->setOpacity(255);
    n->runAction(RotateTo::create(0.8f, 720));  // literal: two turns, no shortest path
    n->runAction(ScaleTo::create(0.8f, 1, 1));
    n->runAction(FadeTo::create(0.8f, 70));
    tick(0.4f);
    // Halfway values: 10 to 720 gives 365, 0.4 to 1 gives 0.7 and 255 to 70 gives 162.5.
    EXPECT_NEAR(n->getRotation(), 365, 1e-3);
    EXPECT_NEAR(n->getScaleY(), 0.7f, 1e-6);
    EXPECT_EQ(n->getOpacity(), 163);  // 162.5 rounded
    tick(0.4f);
    EXPECT_EQ(n->getRotation(), 720);
    EXPECT_EQ(n->getScaleY(), 1);
    EXPECT_EQ(n->getOpacity(), 70);

    n->runAction(Sequence::create(RotateBy::create(0.5f, -30), ScaleBy::create(0.5f, 0.8f),
                                  FadeIn::create(0.5f), FadeOut::create(0.5f)));
    // One child finishes in each tick: 720 - 30 is 690, the scale goes from 1 to 0.8 and the two
    // fades end at 0.
    ticks(4, 0.5f);
    EXPECT_FLOAT_EQ(n->getRotation(), 690);
    EXPECT_FLOAT_EQ(n->getScaleX(), 0.8f);
    EXPECT_EQ(n->getOpacity(), 0);
}

TEST_F(Stage, InstantKindsActOnTheTarget) {
    Node* n = addNode();
    Node* seen = nullptr;
    n->runAction(Sequence::create(Place::create({5, 6}), Hide::create(),
                                  CallBack::create([&](Node* target) { seen = target; })));
    // One tick is enough for the whole sequence, as its children take no time.
    tick();
    EXPECT_EQ(n->getPosition(), Vec2(5, 6));
    EXPECT_FALSE(n->isVisible());
    EXPECT_EQ(seen, n);
    n->runAction(Show::create());
    tick();
    EXPECT_TRUE(n->isVisible());
}

struct EaseCase {
    // Becomes part of the gtest name, so it must be unique and hold just letters, digits or
    // underscores.
    const char* name;
    std::function<ActionEase*(FiniteTimeAction*)> make;
    // Progress passed to ease; expected is the curve's value there.
    double at;
    double expected;
};

class EaseCurves : public Stage, public ::testing::WithParamInterface<EaseCase> {};

TEST_P(EaseCurves, EndpointsAreExactAndTheMiddleFollowsTheCurve) {
    const EaseCase& c = GetParam();
    // The ease is not run here; the delay just gives it an action to wrap.
    ActionEase* e = c.make(Delay::create(1));
    ASSERT_NE(e, nullptr);
    // Compared exactly: the bare exponential 2^(10(t - 1)) gives about 0.001 at 0, which would
    // leave an action slightly off its end value.
    EXPECT_EQ(e->ease(0), 0);
    EXPECT_EQ(e->ease(1), 1);
    EXPECT_NEAR(e->ease(c.at), c.expected, 1e-9);
}

// Each in and out pair mirrors the other, so its two values at 0.5 add up to 1, as 0.03125, which
// is 2^-5, and 0.96875 do.
INSTANTIATE_TEST_SUITE_P(
    Table, EaseCurves,
    ::testing::Values(
        EaseCase{"ExpoIn", [](FiniteTimeAction* a) { return EaseExpoIn::create(a); }, 0.5, 0.03125},
        EaseCase{"ExpoOut", [](FiniteTimeAction* a) { return EaseExpoOut::create(a); }, 0.5, 0.96875},
        EaseCase{"BounceOut", [](FiniteTimeAction* a) { return EaseBounceOut::create(a); }, 0.5, 0.765625},
        EaseCase{"BounceIn", [](FiniteTimeAction* a) { return EaseBounceIn::create(a); }, 0.5, 0.234375},
        EaseCase{"BackIn", [](FiniteTimeAction* a) { return EaseBackIn::create(a); }, 0.5, -0.0876975},
        EaseCase{"BackOut", [](FiniteTimeAction* a) { return EaseBackOut::create(a); }, 0.5, 1.0876975}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Stage, EasedScaleEndsExactlyAndAnEasedInstantFiresOnce) {
    Node* n = addNode();
    int calls = 0;
    n->runAction(EaseExpoIn::create(ScaleTo::create(0.15f, 0)));
    // The callback sits at 0.2 of the one-second sequence. The bounce curve passes 0.2 once, near
    // 0.163, and later falls back no lower than 0.75, so its backward stretches do not cross the
    // callback again.
    n->runAction(EaseBounceOut::create(
        Sequence::create(Delay::create(0.2f), CallBack::create([&] { ++calls; }), Delay::create(0.8f))));
    ticks(60);
    EXPECT_EQ(n->getScale(), 0);
    EXPECT_EQ(calls, 1);
}

TEST_F(Stage, EaseThatPullsBackBeforeAnInstantChildLeavesItWaiting) {
    Node* n = addNode();
    // EaseBackIn first dips below 0, so the sequence gets negative progress while its first child
    // has no length, where dividing by the duration could give NaN.
    n->runAction(
        EaseBackIn::create(Sequence::create(MoveBy::create(0, {10, 0}), MoveBy::create(1, {0, 10}))));
    // 12 ticks make 1.2 s, past the one-second length.
    for (int i = 0; i < 12; ++i) {
        tick(0.1f);
        ASSERT_FALSE(std::isnan(n->getPositionX())) << "tick " << i;
    }
    EXPECT_EQ(n->getPosition(), Vec2(10, 10));
}

TEST_F(Stage, ReverseOfByActionsAndCompositesUndoesThem) {
    Node* n = addNode({10, 10});
    auto* there =
        Sequence::create(MoveBy::create(0.5f, {30, 0}), RotateBy::create(0.5f, 45),
                         Spawn::create(ScaleBy::create(0.5f, 0.8f), JumpBy::create(0.5f, {0, 10}, 5, 2)),
                         EaseExpoIn::create(MoveBy::create(0.5f, {0, 7})));
    auto* back = there->reverse();
    ASSERT_NE(back, nullptr);
    EXPECT_DOUBLE_EQ(back->getDuration(), there->getDuration());
    // The way there and the way back take 2 s each and the reversed repeat 1 s, so 20 ticks of
    // 0.25 s just reach the end.
    n->runAction(Sequence::create(there, Repeat::create(Delay::create(0.5f), 2)->reverse(), back));
    ticks(20, 0.25f);
    EXPECT_NEAR(n->getPositionX(), 10, 1e-4);
    EXPECT_NEAR(n->getPositionY(), 10, 1e-4);
    EXPECT_NEAR(n->getRotation(), 0, 1e-4);
    EXPECT_NEAR(n->getScale(), 1, 1e-6);
    // Played backward, a slow start becomes a slow end, so the reverse of the in curve is the out
    // curve.
    EXPECT_NE(dynamic_cast<EaseExpoOut*>(EaseExpoIn::create(MoveBy::create(1, {}))->reverse()), nullptr);
}

TEST_F(Stage, ToActionsHaveNoReverse) {
    FiniteTimeAction* none[] = {MoveTo::create(1, {}), RotateTo::create(1, 0), ScaleTo::create(1, 1),
                                FadeTo::create(1, 0), Place::create({})};
    for (FiniteTimeAction* a : none) EXPECT_EQ(a->reverse(), nullptr);
    // One child without a reverse leaves the whole sequence without one.
    EXPECT_EQ(Sequence::create(MoveBy::create(1, {}), MoveTo::create(1, {}))->reverse(), nullptr);
    // Five from the loop and at least one from the sequence.
    EXPECT_GE(LogSink::instance().count("has no reverse"), 6);
}

TEST_F(Stage, CloneIsAFreshDeepCopy) {
    Node* a = addNode();
    Node* b = addNode();
    auto* seq = Sequence::create(MoveBy::create(0.5f, {10, 0}), MoveBy::create(0.5f, {0, 10}));
    a->runAction(seq);
    // Leaves a halfway through its second move, at (10, 5), when the copy is made.
    tick(0.75f);
    auto* copy = seq->clone();
    EXPECT_NE(copy, seq);
    EXPECT_DOUBLE_EQ(copy->getDuration(), 1.0);
    b->runAction(copy);
    tick(0.25f);
    EXPECT_EQ(a->getPosition(), Vec2(10, 10));
    // Halfway through the first move: the copy took over neither the elapsed time nor the
    // children's progress.
    EXPECT_EQ(b->getPosition(), Vec2(5, 0));
}

TEST_F(Stage, ARunningInstanceIsRefusedAndAFinishedOneRestarts) {
    Node* a = addNode();
    Node* b = addNode();
    auto* move = MoveBy::create(0.5f, {10, 0});
    // The test's own reference keeps the action alive between its runs; the last line gives it
    // back.
    move->retain();
    a->runAction(move);
    b->runAction(move);
    EXPECT_TRUE(LogSink::instance().contains("already running"));
    EXPECT_EQ(b->getNumberOfRunningActions(), 0u);
    tick(0.5f);
    EXPECT_FALSE(move->isRunning());
    b->runAction(move);  // finished: runs again from its beginning
    tick(0.25f);
    EXPECT_EQ(b->getPosition(), Vec2(5, 0));
    // Stopped at (5, 0) first, as an instance still running would be refused on a.
    b->stopAction(move);
    a->runAction(move);  // stopped: likewise
    tick(0.5f);
    // The first run left a at (10, 0), and the full move adds 10 more.
    EXPECT_EQ(a->getPosition(), Vec2(20, 0));
    move->release();
}

TEST_F(Stage, TagsFindAndStopActions) {
    Node* n = addNode();
    for (int i = 0; i < 3; ++i) n->runAction(Delay::create(1))->setTag(i == 2 ? 7 : 9876);
    EXPECT_EQ(n->getActionByTag(7)->getTag(), 7);
    // Takes away one of the two matching delays, and stopAllActionsByTag below takes the other: 3
    // actions, then 2, then 1.
    n->stopActionByTag(9876);
    EXPECT_EQ(n->getNumberOfRunningActions(), 2u);
    n->stopAllActionsByTag(9876);
    EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(n->getActionByTag(9876), nullptr);
    EXPECT_EQ(ActionManager::instance().runningActionCount(), 1u);
}

}  // namespace
