/*
 * Checks which touch listeners hear a press and in what order: negative fixed priorities, then
 * listeners tied to nodes from the front-most node to the back, then positive priorities.
 * Recorders that decline are used throughout, because a claimed touch could stop the walk early.
 * Each press uses a new finger id, which appears in the recorded calls, and take() empties the
 * record so that every comparison covers one press. Later tests cover who is passed over, which
 * registrations are refused and when a listener goes away.
 */
#include "EventsFixture.h"

#include "engine/base/Log.h"

namespace engine {
namespace {

using ListenerOrder = EventsTest;

// Every touch listener declines, so a press walks the whole order.
TEST_F(ListenerOrder, FixedNegativeThenFrontMostThenFixedPositive) {
    //   scene: back(z -1), a(z 0){ aUnder(z -1), aOver(z 1) }, b(z 0, added after a)
    // Draw order: back, aUnder, a, aOver, b.
    Node* back = addNode("back", -1);
    Node* a = addNode("a");
    Node* aUnder = addNode("aUnder", -1, a);
    Node* aOver = addNode("aOver", 1, a);
    Node* b = addNode("b");
    // Registration is deliberately out of order, so the expected sequence can only come from
    // priority and drawing order.
    dispatcher().addListener(recorder("+3", false), 3);
    dispatcher().addListener(recorder("a1", false), a);
    dispatcher().addListener(recorder("-1", false), -1);
    dispatcher().addListener(recorder("back", false), back);
    dispatcher().addListener(recorder("aUnder", false), aUnder);
    dispatcher().addListener(recorder("+1", false), 1);
    dispatcher().addListener(recorder("b", false), b);
    dispatcher().addListener(recorder("-5", false), -5);
    dispatcher().addListener(recorder("aOver", false), aOver);
    dispatcher().addListener(recorder("a2", false), a);
    dispatcher().addListener(recorder("+1'", false), 1);

    h.touchDown(0, {0, 0});
    // Node listeners run in reverse drawing order: b, aOver, a, aUnder, back. Registration order
    // decides only ties, such as a1 before a2 on the same node and +1 before +1'.
    EXPECT_EQ(take(), (Calls{"-5:began0", "-1:began0", "b:began0", "aOver:began0", "a1:began0", "a2:began0",
                             "aUnder:began0", "back:began0", "+1:began0", "+1':began0", "+3:began0"}));

    // Re-raising a at the same z gives it a fresh arrival: now above b.
    a->setLocalZOrder(0);
    h.touchDown(1, {0, 0});
    EXPECT_EQ(take(),
              (Calls{"-5:began1", "-1:began1", "aOver:began1", "a1:began1", "a2:began1", "aUnder:began1",
                     "b:began1", "back:began1", "+1:began1", "+1':began1", "+3:began1"}));
    // All 11 are still registered: declining a touch or being sorted again removes nobody.
    EXPECT_EQ(h.listeners(EventListener::Type::TouchOneByOne).size(), 11u);
}

TEST_F(ListenerOrder, IneligibleListenersAreSkipped) {
    Node* offStage = Node::create();
    // No parent holds offStage yet, so the test keeps a reference of its own and gives it back at
    // the end.
    offStage->retain();
    Node* paused = addNode("paused");
    Node* child = addNode("child", 0, paused);
    Node* plain = addNode("plain");
    auto* disabled = recorder("disabled", false);
    dispatcher().addListener(recorder("offStage", false), offStage);
    dispatcher().addListener(recorder("paused", false), paused);
    dispatcher().addListener(recorder("child", false), child);
    dispatcher().addListener(recorder("plain", false), plain);
    dispatcher().addListener(disabled, 2);
    disabled->setEnabled(false);
    // The pause comes after child was attached, and child is still called below, so pausing a node
    // does not silence its children.
    paused->pause();

    h.touchDown(0, {0, 0});
    EXPECT_EQ(take(), (Calls{"plain:began0", "child:began0"})) << "an explicit pause covers the node alone";

    // Entering the stage wakes a listener registered before; leaving the
    // stage and coming back does not undo an explicit pause.
    scene->addChild(offStage);
    paused->removeFromParent(false);
    paused->retain();
    scene->addChild(paused);
    paused->release();
    disabled->setEnabled(true);
    h.touchDown(1, {0, 0});
    // All three nodes share z 0, so the latest arrival is in front: paused came back last, which
    // puts its child first, then offStage, then plain. The paused node itself is still silent, and
    // the fixed priority 2 follows the nodes.
    EXPECT_EQ(take(), (Calls{"child:began1", "offStage:began1", "plain:began1", "disabled:began1"}));
    paused->resume();
    h.touchDown(2, {0, 0});
    // Once resumed, the node comes right after its child, which is drawn over it.
    EXPECT_EQ(take(),
              (Calls{"child:began2", "paused:began2", "offStage:began2", "plain:began2", "disabled:began2"}));
    offStage->release();
}

TEST_F(ListenerOrder, CoveredSceneIsNotDispatched) {
    dispatcher().addListener(recorder("under", false), addNode("under"));
    Scene* cover = Scene::create();
    Node* top = Node::create();
    cover->addChild(top);
    dispatcher().addListener(recorder("cover", false), top);
    // Running, yet under no running scene.
    Node* loose = Node::create();
    // Entering by hand makes the node run without belonging to any scene. The press below shows
    // that this is not enough: the node must also sit under the running scene. The matching onExit
    // follows before the scenes change.
    loose->onEnter();
    dispatcher().addListener(recorder("loose", false), loose);
    h.touchDown(0, {0, 0});
    EXPECT_EQ(take(), (Calls{"under:began0"})) << "a scene not yet running is not dispatched";
    loose->onExit();
    Director::instance().pushScene(cover);
    h.step();
    h.touchDown(1, {0, 0});
    EXPECT_EQ(take(), (Calls{"cover:began1"}));
    Director::instance().popScene();
    h.step();
    h.touchDown(2, {0, 0});
    EXPECT_EQ(take(), (Calls{"under:began2"}));
}

TEST_F(ListenerOrder, RegistrationRefusalsAndReAdding) {
    Node* n = addNode("n");
    auto* l = recorder("l", false);
    // Negative priorities go before the nodes and positive ones after them; 0 has no place on
    // either side and is refused. None of these three refusals registers l, which is why adding it
    // to n then succeeds.
    EXPECT_FALSE(dispatcher().addListener(l, 0));
    EXPECT_FALSE(dispatcher().addListener(l, static_cast<Node*>(nullptr)));
    EXPECT_FALSE(dispatcher().addListener(nullptr, 1));
    EXPECT_TRUE(dispatcher().addListener(l, n));
    // A listener holds one registration at a time, so a second is refused even with a different
    // kind of priority, and l stays on n.
    EXPECT_FALSE(dispatcher().addListener(l, 5));
    EXPECT_TRUE(LogSink::instance().contains("already registered"));

    // Removed, then added again: a fresh registration, now at the back of its tie.
    auto* other = recorder("other", false);
    dispatcher().addListener(other, n);
    dispatcher().removeListener(l);
    EXPECT_FALSE(l->isRegistered());
    EXPECT_TRUE(dispatcher().addListener(l, n));
    h.touchDown(0, {0, 0});
    EXPECT_EQ(take(), (Calls{"other:began0", "l:began0"}));
}

TEST_F(ListenerOrder, RemovalByTargetByNameAndOnDestruction) {
    Node* parent = addNode("parent");
    Node* kid = addNode("kid", 0, parent);
    dispatcher().addListener(recorder("parent", false), parent);
    dispatcher().addListener(recorder("kid", false), kid);
    dispatcher().addCustomListener("x", [](CustomEvent*) {});
    dispatcher().addCustomListener("x", [](CustomEvent*) {});
    dispatcher().addCustomListener("y", [](CustomEvent*) {});
    // Two touch and three custom listeners make 5. Removing "x" takes both of its listeners,
    // leaving 3, and removing parent's leaves kid and "y".
    EXPECT_EQ(dispatcher().listenerCount(), 5u);

    dispatcher().removeCustomListeners("x");
    EXPECT_EQ(dispatcher().listenerCount(), 3u);
    dispatcher().removeEventListenersForTarget(parent);
    EXPECT_EQ(dispatcher().listenerCount(), 2u) << "not recursive: the kid keeps its listener";
    dispatcher().addListener(recorder("parent", false), parent);
    dispatcher().removeEventListenersForTarget(parent, true);
    // The recursive call removes parent's new listener and kid's as well, so only "y" remains.
    EXPECT_EQ(dispatcher().listenerCount(), 1u);

    // Kept through cleanup, gone with the node.
    dispatcher().addListener(recorder("kid", false), kid);
    h.step();
    // Parent holds the last reference to kid by now, so removing kid destroys it at once and the
    // count falls from 2 to 1. The cleanup flag is not what removes the listener, as the next test
    // shows.
    kid->removeFromParent(true);
    EXPECT_EQ(dispatcher().listenerCount(), 1u);
    dispatcher().removeAllListeners();
    EXPECT_EQ(dispatcher().listenerCount(), 0u);
}

TEST_F(ListenerOrder, CleanupKeepsListenersForReparenting) {
    Node* n = addNode("n");
    dispatcher().addListener(recorder("n", false), n);
    Node* other = addNode("other");
    // Between the two parents this reference alone is sure to keep n alive, so it is given back
    // only after other has taken n.
    n->retain();
    n->removeFromParent(true);
    other->addChild(n);
    n->release();
    h.touchDown(0, {0, 0});
    // The press arrives without registering again, although n was removed with cleanup.
    EXPECT_EQ(take(), (Calls{"n:began0"}));
}

}  // namespace
}  // namespace engine
