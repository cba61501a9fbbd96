// The window's SDL events as host events: the first step of the window's
// input, before the mapper (InputMapperTest).

#include <gtest/gtest.h>

#include "SdlInput.h"

using desktop::HostEvent;
using desktop::HostKey;
using K = HostEvent::Kind;

namespace {

// Builds SDL events by hand and passes them to desktop::toHostEvent, so the translation is tested
// without opening a window. The helpers start from a zeroed event and fill in only the type and
// the fields a case needs. The table covers events that must be translated, and the end of the
// test covers two that must be refused.
SDL_Event button(Uint32 type, Uint8 which, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event motion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

SDL_Event key(Uint32 type, SDL_Keycode sym, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

// Window events share one SDL type, and the event field tells them apart.
SDL_Event window(Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    return e;
}

}  // namespace

TEST(SdlInput, EventsTheGameSeesBecomeHostEvents) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // The defaults let a row stop at the last field that matters to it.
    struct Case {
        const char* what;
        SDL_Event event;
        K kind;
        int button = 1;
        engine::Vec2 pixel;
        HostKey key = HostKey::Other;
        bool repeat = false;
    };
    // The left button becomes 1 and the right one 0, so SDL's own button number, 3 for the right,
    // is not passed through. A key without a HostKey of its own is still reported, as Other.
    const Case cases[] = {
        {"left press", button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20), K::MouseDown, 1, {10, 20}},
        {"left release", button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 30, 40), K::MouseUp, 1, {30, 40}},
        {"right press is not the finger",
         button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 1, 2),
         K::MouseDown,
         0,
         {1, 2}},
        {"motion", motion(5, 6), K::MouseMove, 1, {5, 6}},
        {"Escape", key(SDL_KEYDOWN, SDLK_ESCAPE), K::KeyDown, 1, {}, HostKey::Escape},
        {"Backspace released", key(SDL_KEYUP, SDLK_BACKSPACE), K::KeyUp, 1, {}, HostKey::Backspace},
        {"held left arrow repeating",
         key(SDL_KEYDOWN, SDLK_LEFT, true),
         K::KeyDown,
         1,
         {},
         HostKey::Left,
         true},
        {"right", key(SDL_KEYDOWN, SDLK_RIGHT), K::KeyDown, 1, {}, HostKey::Right},
        {"up", key(SDL_KEYDOWN, SDLK_UP), K::KeyDown, 1, {}, HostKey::Up},
        {"down", key(SDL_KEYUP, SDLK_DOWN), K::KeyUp, 1, {}, HostKey::Down},
        {"another key", key(SDL_KEYDOWN, SDLK_a), K::KeyDown, 1, {}, HostKey::Other},
        {"focus lost", window(SDL_WINDOWEVENT_FOCUS_LOST), K::FocusLost, 1, {}},
        {"focus gained", window(SDL_WINDOWEVENT_FOCUS_GAINED), K::FocusGained, 1, {}},
        {"window closed", window(SDL_WINDOWEVENT_CLOSE), K::Close, 1, {}},
        {"quit", quit, K::Close, 1, {}},
    };
    for (const Case& c : cases) {
        // Declared inside the loop so that no field carries over from the case before.
        HostEvent out;
        ASSERT_TRUE(desktop::toHostEvent(c.event, out)) << c.what;
        EXPECT_EQ(out.kind, c.kind) << c.what;
        // Fields are compared only for the kinds that use them; the button of 1 in the motion, key
        // and window rows is filler.
        if (c.kind == K::MouseDown || c.kind == K::MouseUp) {
            EXPECT_EQ(out.button, c.button) << c.what;
        }
        if (c.kind == K::MouseDown || c.kind == K::MouseUp || c.kind == K::MouseMove) {
            EXPECT_EQ(out.pixel, c.pixel) << c.what;
        }
        if (c.kind == K::KeyDown || c.kind == K::KeyUp) {
            EXPECT_EQ(out.key, c.key) << c.what;
            EXPECT_EQ(out.repeat, c.repeat) << c.what;
        }
    }

    HostEvent out;
    // A moved window has the same SDL type as the focus and close events accepted above, so the
    // refusal must depend on the event field.
    EXPECT_FALSE(desktop::toHostEvent(window(SDL_WINDOWEVENT_MOVED), out));
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    EXPECT_FALSE(desktop::toHostEvent(wheel, out));
}
