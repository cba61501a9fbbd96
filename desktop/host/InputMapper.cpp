/*
 * Translates window events into the touch, key, tilt and lifecycle events that the engine
 * understands. The mouse acts as a single finger and the arrow keys as the accelerometer, so map()
 * remembers whether the finger is down, where it last was and which arrows are held. One host
 * event may give no engine event or several, and the caller has to deliver them in the order
 * returned.
 */
#include "InputMapper.h"

#include "engine/events/KeyCode.h"
#include "engine/scene/View.h"

namespace desktop {

using Phase = engine::EventDispatcher::TouchPhase;

EngineEvent EngineEvent::touch(engine::EventDispatcher::TouchPhase phase, const engine::Vec2& location,
                               int finger) {
    EngineEvent e;
    e.kind = Kind::Touch;
    e.phase = phase;
    e.location = location;
    e.finger = finger;
    return e;
}

EngineEvent EngineEvent::key(Kind kind, int keyCode) {
    EngineEvent e;
    e.kind = kind;
    e.keyCode = keyCode;
    return e;
}

EngineEvent EngineEvent::tiltTo(const engine::Vec2& tilt) {
    EngineEvent e;
    e.kind = Kind::Tilt;
    e.tilt = tilt;
    return e;
}

EngineEvent EngineEvent::of(Kind kind) {
    EngineEvent e;
    e.kind = kind;
    return e;
}

engine::Vec2 InputMapper::tilt() const {
    // Opposite arrows cancel out: left and right together give 0 on x, and releasing left then
    // gives +kTilt. Up is positive on y.
    return {(right_ ? kTilt : 0) - (left_ ? kTilt : 0), (up_ ? kTilt : 0) - (down_ ? kTilt : 0)};
}

std::vector<EngineEvent> InputMapper::map(const HostEvent& event, const engine::View& view) {
    using Kind = HostEvent::Kind;
    std::vector<EngineEvent> out;
    switch (event.kind) {
        case Kind::MouseDown:
            // Only button 1 is the finger, and a second press while it is down is dropped, so each
            // Began is followed by one Ended or Cancelled before the next.
            if (event.button != 1 || fingerDown_) break;
            fingerDown_ = true;
            lastLocation_ = view.frameToDesign(event.pixel);
            out.push_back(EngineEvent::touch(Phase::Began, lastLocation_));
            break;
        case Kind::MouseMove:
            // Hovering without a press is not a touch.
            if (!fingerDown_) break;
            lastLocation_ = view.frameToDesign(event.pixel);
            out.push_back(EngineEvent::touch(Phase::Moved, lastLocation_));
            break;
        case Kind::MouseUp:
            // A release after a focus loss finds the finger already lifted and is ignored, so the
            // touch does not end twice.
            if (event.button != 1 || !fingerDown_) break;
            fingerDown_ = false;
            lastLocation_ = view.frameToDesign(event.pixel);
            out.push_back(EngineEvent::touch(Phase::Ended, lastLocation_));
            break;
        case Kind::KeyDown:
        case Kind::KeyUp: {
            const bool down = event.kind == Kind::KeyDown;
            if (event.key == HostKey::Escape || event.key == HostKey::Backspace) {
                // Auto-repeat would otherwise send one held key as many back presses.
                if (down && event.repeat) break;
                out.push_back(
                    EngineEvent::key(down ? EngineEvent::Kind::KeyPressed : EngineEvent::Kind::KeyReleased,
                                     engine::KeyCode::BACK));
                break;
            }
            bool* held = event.key == HostKey::Left    ? &left_
                         : event.key == HostKey::Right ? &right_
                         : event.key == HostKey::Up    ? &up_
                         : event.key == HostKey::Down  ? &down_
                                                       : nullptr;
            // Only a change of state gets through. This drops the auto-repeat of a held arrow, and
            // also the release of an arrow that losing the focus has already cleared.
            if (!held || *held == down) break;
            *held = down;
            out.push_back(EngineEvent::tiltTo(tilt()));
            break;
        }
        case Kind::FocusLost:
            // Nothing stays held while the window is away: the system would
            // not deliver the release.
            if (fingerDown_) {
                fingerDown_ = false;
                // A focus event carries no position to use, so the cancel happens where the finger
                // last was.
                out.push_back(EngineEvent::touch(Phase::Cancelled, lastLocation_));
            }
            if (left_ || right_ || up_ || down_) {
                left_ = right_ = up_ = down_ = false;
                // The flags are cleared first, so tilt() now reads zero on both axes and the
                // engine sees the device at rest.
                out.push_back(EngineEvent::tiltTo(tilt()));
            }
            // Goes last, so that the cancelled touch and the level tilt arrive before the game is
            // sent to the background.
            out.push_back(EngineEvent::of(EngineEvent::Kind::Background));
            break;
        case Kind::FocusGained:
            out.push_back(EngineEvent::of(EngineEvent::Kind::Foreground));
            break;
        case Kind::Close:
            out.push_back(EngineEvent::of(EngineEvent::Kind::End));
            break;
    }
    return out;
}

}  // namespace desktop
