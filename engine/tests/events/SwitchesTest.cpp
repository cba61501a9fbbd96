/*
 * Checks how the dispatcher's global switch, a custom event raised inside a key handler and the
 * accelerometer's device switch decide which listeners run. Listeners append short words to the
 * shared list `calls`, and the tests compare it, through take(), with the exact order expected.
 * take() also empties the list, so a later comparison sees just what was added since the last one.
 * Return values are checked beside the list, since a dropped event must report false as well as
 * call nobody.
 */
#include "EventsFixture.h"

#include "engine/events/CustomEvent.h"
#include "engine/events/Device.h"
#include "engine/events/EventListenerAcceleration.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/events/KeyCode.h"

namespace engine {
namespace {

using Switches = EventsTest;

TEST_F(Switches, GlobalSwitchDropsEveryKindAndKeepsClaims) {
    dispatcher().addListener(recorder("a"), addNode("a"));
    auto* keys = EventListenerKeyboard::create();
    keys->onKeyReleased = [this](int code, Event*) { calls.push_back("key" + std::to_string(code)); };
    dispatcher().addListener(keys, 1);
    dispatcher().addCustomListener("c", [this](CustomEvent*) { calls.push_back("custom"); });
    dispatcher().addListener(
        EventListenerAcceleration::create([this](Acceleration*, Event*) { calls.push_back("acc"); }), 1);
    Device::setAccelerometerEnabled(true);

    // This press must come before the switch goes off: it gives "a" the claim on finger 0 that is
    // counted below and that the final touchUp needs to reach "a:ended0".
    h.touchDown(0, {0, 0});
    dispatcher().setEnabled(false);
    EXPECT_FALSE(h.touchMove(0, {1, 1}));
    EXPECT_FALSE(h.touchDown(1, {0, 0}));
    EXPECT_FALSE(h.keyRelease(KeyCode::BACK));
    EXPECT_FALSE(dispatcher().dispatchCustomEvent("c"));
    EXPECT_FALSE(h.accelerate(0.1));
    EXPECT_EQ(dispatcher().claimCount(0), 1);
    // Two offs against one on: with a nesting counter the dispatcher would still be off after the
    // next line, and touchUp would return false.
    dispatcher().setEnabled(false);
    dispatcher().setEnabled(true);  // a plain bool: the last writer wins
    EXPECT_TRUE(h.touchUp(0, {2, 2}));
    EXPECT_EQ(take(), (Calls{"a:began0", "a:ended0"}));
}

TEST_F(Switches, BackKeyRaisesANestedCustomEvent) {
    // The back handler registers another "onBack" listener, then raises
    // "onBack": the nested dispatch is part of the outer one, so the new
    // listener waits until the key dispatch has ended.
    int value = 42;
    auto* keys = EventListenerKeyboard::create();
    keys->onKeyReleased = [&](int code, Event* e) {
        calls.push_back("key" + std::to_string(code));
        // Stops just the key event, so `later` at priority 2 is not reached. The "onBack" event
        // raised below is an event of its own and still arrives.
        e->stopPropagation();
        if (code != KeyCode::BACK) return;
        dispatcher().addCustomListener("onBack", [this](CustomEvent*) { calls.push_back("added"); });
        dispatcher().dispatchCustomEvent("onBack", &value);
    };
    auto* later = EventListenerKeyboard::create();
    later->onKeyReleased = [this](int, Event*) { calls.push_back("never"); };
    dispatcher().addListener(keys, 1);
    dispatcher().addListener(later, 2);
    dispatcher().addCustomListener("onBack", [&](CustomEvent* e) {
        calls.push_back(e->getEventName() + std::to_string(*static_cast<int*>(e->getUserData())));
    });
    dispatcher().addCustomListener("other", [this](CustomEvent*) { calls.push_back("other"); });

    h.back();
    EXPECT_EQ(take(), (Calls{"key6", "onBack42"}));
    dispatcher().dispatchCustomEvent("onBack", &value);
    // The listener registered inside the handler now takes part, after the one that was there
    // before it.
    EXPECT_EQ(take(), (Calls{"onBack42", "added"}));
}

TEST_F(Switches, AccelerometerReadingsOnlyWhileTheDeviceSwitchIsOn) {
    Acceleration got;
    int n = 0;
    dispatcher().addListener(EventListenerAcceleration::create([&](Acceleration* a, Event*) {
                                 got = *a;
                                 ++n;
                             }),
                             addNode("tilt"));
    EXPECT_FALSE(Device::isAccelerometerEnabled());
    EXPECT_FALSE(h.accelerate(0.5));
    Device::setAccelerometerEnabled(true);
    h.step(3);
    EXPECT_TRUE(h.accelerate(0.25, -0.5, 1));
    Device::setAccelerometerEnabled(false);
    EXPECT_FALSE(h.accelerate(0.75));
    // One call out of three readings: those before and after the switch was on must neither run
    // the callback nor overwrite `got`.
    EXPECT_EQ(n, 1);
    EXPECT_DOUBLE_EQ(got.x, 0.25);
    EXPECT_DOUBLE_EQ(got.y, -0.5);
    EXPECT_DOUBLE_EQ(got.z, 1);
    EXPECT_DOUBLE_EQ(got.timestamp, h.time());
}

}  // namespace
}  // namespace engine
