/*
 * Translates one SDL event at a time into a HostEvent, keeping no state between calls. toHostEvent
 * picks the kind from the event type and fills in just the fields that kind uses, with hostKey
 * reducing key codes to the few that are told apart.
 */
#include "SdlInput.h"

namespace desktop {
namespace {

HostKey hostKey(SDL_Keycode key) {
    switch (key) {
        case SDLK_ESCAPE:
            return HostKey::Escape;
        case SDLK_BACKSPACE:
            return HostKey::Backspace;
        case SDLK_LEFT:
            return HostKey::Left;
        case SDLK_RIGHT:
            return HostKey::Right;
        case SDLK_UP:
            return HostKey::Up;
        case SDLK_DOWN:
            return HostKey::Down;
        default:
            return HostKey::Other;
    }
}

}  // namespace

// When this returns false, out is untouched; when true, fields the kind does not use keep whatever
// the caller had in them.
bool toHostEvent(const SDL_Event& e, HostEvent& out) {
    using Kind = HostEvent::Kind;
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            out.kind = e.type == SDL_MOUSEBUTTONDOWN ? Kind::MouseDown : Kind::MouseUp;
            // Other buttons still give an event, with button 0, so a right click returns true as
            // well.
            out.button = e.button.button == SDL_BUTTON_LEFT ? 1 : 0;
            out.pixel = {float(e.button.x), float(e.button.y)};
            return true;
        case SDL_MOUSEMOTION:
            out.kind = Kind::MouseMove;
            out.pixel = {float(e.motion.x), float(e.motion.y)};
            return true;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            out.kind = e.type == SDL_KEYDOWN ? Kind::KeyDown : Kind::KeyUp;
            out.key = hostKey(e.key.keysym.sym);
            out.repeat = e.key.repeat != 0;
            return true;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                out.kind = Kind::FocusLost;
            else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
                out.kind = Kind::FocusGained;
            else if (e.window.event == SDL_WINDOWEVENT_CLOSE)
                out.kind = Kind::Close;
            else
                return false;
            return true;
        // SDL can send this after a window's own close event, so one closing may give Close twice.
        case SDL_QUIT:
            out.kind = Kind::Close;
            return true;
        default:
            return false;
    }
}

}  // namespace desktop
