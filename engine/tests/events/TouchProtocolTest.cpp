/*
 * Drives single fingers through press, move, release and cancel, and checks which touch listeners
 * are called and in what order. A listener claims a finger by returning true from onTouchBegan;
 * the later phases then go to its claimants alone, and a swallowing claimant also hides the press
 * from listeners after it. The second half changes listeners and nodes while a dispatch is
 * running, where removals count at once and additions wait for its end. The expected lists carry
 * the finger's id as the last digit, so "low:began2" is finger 2 pressed on "low".
 */
#include "EventsFixture.h"

#include "engine/base/Log.h"

namespace engine {
namespace {

using TouchProtocol = EventsTest;

TEST_F(TouchProtocol, SwallowingClaimantKeepsTheTouchFromLowerListeners) {
    dispatcher().addListener(recorder("low"), addNode("low"));
    // The first flag is what the recorder's onTouchBegan returns, the second makes it swallow.
    // "top" claims and swallows, so "low" does not even see the press.
    dispatcher().addListener(recorder("top", true, true), addNode("top"));
    h.touchDown(0, {1, 1});
    h.touchMove(0, {2, 2});
    h.touchUp(0, {3, 3});
    EXPECT_EQ(take(), (Calls{"top:began0", "top:moved0", "top:ended0"}));
    EXPECT_EQ(dispatcher().claimCount(0), 0);
}

TEST_F(TouchProtocol, NonSwallowingClaimantsStackAndAllGetTheLaterPhases) {
    dispatcher().addListener(recorder("low"), addNode("low"));
    dispatcher().addListener(recorder("mid", false), addNode("mid"));
    // The node added last is asked first, which is why the expected lists run top, mid, low
    // although the listeners were added the other way round.
    dispatcher().addListener(recorder("top"), addNode("top"));
    h.touchDown(0, {1, 1});
    // The two are "top" and "low". "mid" was asked but returned false, so it gets neither the move
    // nor the cancel.
    EXPECT_EQ(dispatcher().claimCount(0), 2);
    h.touchMove(0, {2, 2});
    h.touchCancel(0);
    EXPECT_EQ(take(), (Calls{"top:began0", "mid:began0", "low:began0", "top:moved0", "low:moved0",
                             "top:cancelled0", "low:cancelled0"}));
    EXPECT_EQ(dispatcher().findTouch(0), nullptr);
}

TEST_F(TouchProtocol, EachFingerHasItsOwnClaimants) {
    // "left" claims only touches on the left half, "all" claims everything.
    auto* left = recorder("left", true, true);
    left->onTouchBegan = [this](Touch* t, Event*) {
        calls.push_back("left:began" + std::to_string(t->getID()));
        // Finger 0 at x = 100 is claimed and swallowed, so "all" hears nothing of it. Finger 1 at
        // x = 900 gives false here and goes on to "all", which then owns its move and release.
        return t->getLocation().x < 500;
    };
    dispatcher().addListener(recorder("all"), addNode("all"));
    dispatcher().addListener(left, addNode("left"));
    h.touchDown(0, {100, 0});
    h.touchDown(1, {900, 0});
    h.touchMove(1, {910, 0});
    h.touchMove(0, {110, 0});
    h.touchUp(1, {910, 0});
    h.touchUp(0, {110, 0});
    EXPECT_EQ(take(), (Calls{"left:began0", "left:began1", "all:began1", "all:moved1", "left:moved0",
                             "all:ended1", "left:ended0"}));
}

TEST_F(TouchProtocol, TouchKeepsStartPreviousAndDelta) {
    auto* l = recorder("a");
    Vec2 start, previous, delta;
    l->onTouchMoved = [&](Touch* t, Event*) {
        start = t->getStartLocation();
        previous = t->getPreviousLocation();
        delta = t->getDelta();
    };
    dispatcher().addListener(l, addNode("a"));
    h.touchDown(3, {10, 10});
    h.touchMove(3, {15, 12});
    h.touchMove(3, {20, 20});
    EXPECT_EQ(start, Vec2(10, 10));
    EXPECT_EQ(previous, Vec2(15, 12));
    // Delta is measured from the previous position, not from the start: (20, 20) - (15, 12) = (5,
    // 8).
    EXPECT_EQ(delta, Vec2(5, 8));
    EXPECT_FALSE(h.touchMove(7, {0, 0})) << "no such touch down";
}

TEST_F(TouchProtocol, LocationInViewIsFramePixelsYDown) {
    // The frame is twice the design size in both directions. x = 100 becomes 200, and y is flipped
    // before scaling: (768 - 700) * 2 = 136.
    h.start({.frameSize = {2048, 1536}, .designSize = {1024, 768}});
    Scene* s = Scene::create();
    Director::instance().runScene(s);
    h.step();
    Vec2 inView;
    auto* l = recorder("a");
    l->onTouchBegan = [&](Touch* t, Event*) {
        inView = t->getLocationInView();
        return false;
    };
    dispatcher().addListener(l, 1);
    h.touchDown(0, {100, 700});
    EXPECT_FLOAT_EQ(inView.x, 200);
    EXPECT_FLOAT_EQ(inView.y, 136);
}

TEST_F(TouchProtocol, ListenerRemovedDuringDispatchIsNotCalledLater) {
    // The second press removes and re-adds "low": the fresh registration
    // waits for the end of the dispatch like any addition.
    Node* lowNode = addNode("low");
    auto* low = recorder("low");
    auto* gone = recorder("gone");
    dispatcher().addListener(low, lowNode);
    dispatcher().addListener(gone, addNode("gone", -1));
    auto* top = recorder("top", false);
    int presses = 0;
    top->onTouchBegan = [&](Touch*, Event*) {
        calls.push_back("top:began");
        // "gone" lies below "top" and would be asked later in this same dispatch. Its absence from
        // the expected list shows that a removal takes effect at once.
        dispatcher().removeListener(gone);
        // On the second press "low" loses its old registration at once and gets the new one too
        // late for this dispatch, so the list has no "low:began1"; the third press finds it again.
        if (++presses == 2) {
            dispatcher().removeListener(low);
            dispatcher().addListener(low, lowNode);
        }
        return false;
    };
    dispatcher().addListener(top, addNode("top"));
    h.touchDown(0, {0, 0});
    h.touchDown(1, {0, 0});
    h.touchDown(2, {0, 0});
    EXPECT_EQ(take(), (Calls{"top:began", "low:began0", "top:began", "top:began", "low:began2"}));
}

TEST_F(TouchProtocol, NodeMayRemoveItselfInsideItsOwnListener) {
    Node* self = addNode("self");
    self->retain();  // to watch it die without touching it afterwards
    auto* l = recorder("self");
    l->onTouchEnded = [&](Touch*, Event* e) {
        EXPECT_EQ(e->getCurrentTarget(), self);
        self->removeFromParent();
        // One reference is the test's own retain, the other the dispatcher's; the parent's went
        // with removeFromParent.
        EXPECT_EQ(self->getReferenceCount(), 2u) << "the dispatcher holds the node during the call";
        calls.push_back("self:ended");
    };
    dispatcher().addListener(l, self);
    dispatcher().addListener(recorder("below"), addNode("below", -1));
    // If this step were left out, the pool's reference would still be counted and the 2 expected
    // inside the callback would be too low.
    h.step();  // the autorelease pool lets go of the new nodes
    h.touchDown(0, {0, 0});
    h.touchUp(0, {0, 0});
    EXPECT_EQ(take(), (Calls{"self:began0", "below:began0", "self:ended", "below:ended0"}));
    EXPECT_EQ(self->getReferenceCount(), 1u);
    self->release();
    EXPECT_EQ(dispatcher().listenerCount(), 1u) << "its listener went with the node";
}

TEST_F(TouchProtocol, ListenersAddedDuringDispatchJoinAfterIt) {
    auto* top = recorder("top", false);
    bool added = false;
    top->onTouchBegan = [&](Touch*, Event*) {
        calls.push_back("top:began");
        // The flag keeps the second press from adding another "late". Its priority of -10 puts it
        // ahead of the node's listener, so it comes before "top" once it has joined.
        if (!added) added = dispatcher().addListener(recorder("late"), -10);
        return false;
    };
    dispatcher().addListener(top, addNode("top"));
    h.touchDown(0, {0, 0});
    EXPECT_EQ(take(), (Calls{"top:began"}));
    EXPECT_EQ(dispatcher().listenerCount(), 2u);
    h.touchDown(1, {0, 0});
    EXPECT_EQ(take(), (Calls{"late:began1", "top:began"}));
}

TEST_F(TouchProtocol, NewPressOnAnIdStillDownDropsItsStaleClaims) {
    dispatcher().addListener(recorder("a"), addNode("a"));
    h.touchDown(0, {0, 0});
    dispatcher().setEnabled(false);
    h.touchUp(0, {0, 0});  // dropped: the claim stays, but the finger is up
    dispatcher().setEnabled(true);
    EXPECT_EQ(dispatcher().claimCount(0), 1);
    EXPECT_EQ(dispatcher().findTouch(0), nullptr);
    auto* b = recorder("b", true, true);
    dispatcher().addListener(b, addNode("b"));
    // This press must drop the claim "a" still holds on id 0. "b" swallows it, so "a" is not asked
    // again, and an "a:ended0" after the release would mean that the stale claim had survived.
    h.touchDown(0, {5, 5});
    h.touchUp(0, {5, 5});
    EXPECT_EQ(take(), (Calls{"a:began0", "b:began0", "b:ended0"}));
}

TEST_F(TouchProtocol, ListenerWithoutBeganIsLoggedAndNeverCalled) {
    auto* l = EventListenerTouchOneByOne::create();
    bool moved = false;
    l->onTouchMoved = [&](Touch*, Event*) { moved = true; };
    // The result is true although the listener never gets into the list for its type, as the last
    // check shows. The log line is what tells a caller that the required callback is absent.
    EXPECT_TRUE(dispatcher().addListener(l, addNode("a")));
    EXPECT_TRUE(LogSink::instance().contains("required callback"));
    h.touchDown(0, {0, 0});
    h.touchMove(0, {1, 0});
    EXPECT_FALSE(moved);
    EXPECT_TRUE(h.listeners(EventListener::Type::TouchOneByOne).empty());
}

}  // namespace
}  // namespace engine
