#pragma once
// The game's side of start-up for the hosts that run it: the function that
// creates its application object. The game defines it next to its
// application class:
//
//     engine::platform::ApplicationFactory game::applicationFactory() {
//         return [] { new AppDelegate; };
//     }
//
// The desktop host keeps a weak default returning an empty factory, and then
// shows a placeholder scene instead.

#include "NativeEntry.h"

namespace game {

/// Creates the game's application object when called; empty while the game has none.
engine::platform::ApplicationFactory applicationFactory();

}  // namespace game
