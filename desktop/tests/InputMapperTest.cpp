// Mouse, keys and focus to engine events, and the frame clock of the window.

#include <gtest/gtest.h>

#include "FrameClock.h"
#include "InputMapper.h"
#include "engine/events/KeyCode.h"
#include "engine/scene/View.h"

using desktop::EngineEvent;
using desktop::HostEvent;
using desktop::HostKey;
using Phase = engine::EventDispatcher::TouchPhase;

namespace {

HostEvent mouse(HostEvent::Kind kind, float x, float y, int button = 1) {
    HostEvent e;
    e.kind = kind;
    e.pixel = {x, y};
    e.button = button;
    return e;
}

HostEvent key(HostEvent::Kind kind, HostKey k, bool repeat = false) {
    HostEvent e;
    e.kind = kind;
    e.key = k;
    e.repeat = repeat;
    return e;
}

HostEvent plain(HostEvent::Kind kind) {
    HostEvent e;
    e.kind = kind;
    return e;
}

EngineEvent touch(Phase phase, float x, float y) {
    return EngineEvent::touch(phase, {x, y});
}

EngineEvent backKey(bool pressed) {
    return EngineEvent::key(pressed ? EngineEvent::Kind::KeyPressed : EngineEvent::Kind::KeyReleased,
                            engine::KeyCode::BACK);
}

EngineEvent tilt(float x, float y) {
    return EngineEvent::tiltTo({x, y});
}

EngineEvent simple(EngineEvent::Kind kind) {
    return EngineEvent::of(kind);
}

struct Case {
    const char* what;
    std::vector<HostEvent> input;
    std::vector<EngineEvent> expected;
};

using K = HostEvent::Kind;

}  // namespace

namespace desktop {
void PrintTo(const EngineEvent& e, std::ostream* os) {
    *os << "{kind " << int(e.kind) << " phase " << int(e.phase) << " at " << e.location.x << ","
        << e.location.y << " key " << e.keyCode << " tilt " << e.tilt.x << "," << e.tilt.y << "}";
}
}  // namespace desktop

TEST(InputMapper, HostEventsBecomeEngineEvents) {
    // A 1024 x 768 frame showing a 512 x 384 design: 2 pixels a point, y up.
    engine::View view;
    view.setFrameSize(1024, 768);
    view.setDesignResolution(512, 384);

    const Case cases[] = {
        {"press, drag, release of the left button is one finger",
         {mouse(K::MouseDown, 100, 100), mouse(K::MouseMove, 200, 300), mouse(K::MouseUp, 1024, 0)},
         {touch(Phase::Began, 50, 334), touch(Phase::Moved, 100, 234), touch(Phase::Ended, 512, 384)}},
        {"moves without the button and other buttons are nothing",
         {mouse(K::MouseMove, 1, 1), mouse(K::MouseDown, 5, 5, 3), mouse(K::MouseUp, 5, 5, 3),
          mouse(K::MouseUp, 5, 5)},
         {}},
        {"a second press while held is ignored",
         {mouse(K::MouseDown, 0, 768), mouse(K::MouseDown, 10, 10)},
         {touch(Phase::Began, 0, 0)}},
        {"Escape and Backspace are the back key; repeats are dropped",
         {key(K::KeyDown, HostKey::Escape), key(K::KeyDown, HostKey::Escape, true),
          key(K::KeyUp, HostKey::Escape), key(K::KeyDown, HostKey::Backspace),
          key(K::KeyUp, HostKey::Backspace)},
         {backKey(true), backKey(false), backKey(true), backKey(false)}},
        {"other keys are nothing", {key(K::KeyDown, HostKey::Other), key(K::KeyUp, HostKey::Other)}, {}},
        {"arrows tilt while held",
         {key(K::KeyDown, HostKey::Left), key(K::KeyDown, HostKey::Left, true), key(K::KeyDown, HostKey::Up),
          key(K::KeyUp, HostKey::Left), key(K::KeyDown, HostKey::Right), key(K::KeyDown, HostKey::Down),
          key(K::KeyUp, HostKey::Up), key(K::KeyUp, HostKey::Down), key(K::KeyUp, HostKey::Right)},
         {tilt(-0.8f, 0), tilt(-0.8f, 0.8f), tilt(0, 0.8f), tilt(0.8f, 0.8f), tilt(0.8f, 0),
          tilt(0.8f, -0.8f), tilt(0.8f, 0), tilt(0, 0)}},
        {"left and right together cancel out",
         {key(K::KeyDown, HostKey::Left), key(K::KeyDown, HostKey::Right)},
         {tilt(-0.8f, 0), tilt(0, 0)}},
        {"focus is background and foreground",
         {plain(K::FocusLost), plain(K::FocusGained)},
         {simple(EngineEvent::Kind::Background), simple(EngineEvent::Kind::Foreground)}},
        {"losing focus cancels a held finger and levels the tilt",
         {mouse(K::MouseDown, 100, 100), mouse(K::MouseMove, 300, 100), key(K::KeyDown, HostKey::Left),
          plain(K::FocusLost), mouse(K::MouseUp, 300, 100), key(K::KeyUp, HostKey::Left)},
         {touch(Phase::Began, 50, 334), touch(Phase::Moved, 150, 334), tilt(-0.8f, 0),
          touch(Phase::Cancelled, 150, 334), tilt(0, 0), simple(EngineEvent::Kind::Background)}},
        {"closing the window ends the game", {plain(K::Close)}, {simple(EngineEvent::Kind::End)}},
    };
    for (const Case& c : cases) {
        desktop::InputMapper mapper;
        std::vector<EngineEvent> got;
        for (const HostEvent& e : c.input)
            for (const EngineEvent& out : mapper.map(e, view)) got.push_back(out);
        EXPECT_EQ(got, c.expected) << c.what;
    }
}

TEST(FrameClock, ZeroAfterStartThenClampedDeltas) {
    desktop::FrameClock clock;
    EXPECT_EQ(clock.next(10.0, true), 0.0f) << "first frame";
    EXPECT_FLOAT_EQ(clock.next(10.016, true), 0.016f);
    EXPECT_FLOAT_EQ(clock.next(15.0, true), 0.1f) << "a stall";
    EXPECT_EQ(clock.next(14.0, true), 0.0f) << "a clock going back";
    EXPECT_EQ(clock.next(16.0, false), 0.0f) << "stopped";
    EXPECT_EQ(clock.next(20.0, true), 0.0f) << "first frame after the animation starts again";
    EXPECT_FLOAT_EQ(clock.next(20.02, true), 0.02f);
}
