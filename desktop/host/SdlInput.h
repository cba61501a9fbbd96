#pragma once
// The window's SDL events as host events (InputMapper.h): the left button,
// mouse motion, the keys the game knows, focus and closing.

#include <SDL.h>

#include "InputMapper.h"

namespace desktop {

/// The host's view of an SDL event; false for events the game does not see.
bool toHostEvent(const SDL_Event& event, HostEvent& out);

}  // namespace desktop
