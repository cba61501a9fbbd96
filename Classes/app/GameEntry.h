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

#include <string>

#include "NativeEntry.h"

namespace game {

/// Creates the game's application object when called; empty while the game has none.
engine::platform::ApplicationFactory applicationFactory();

/// For hosts that start the game in-process without the Java side: makes the
/// application object, or says that the game has none.
inline bool createApplication(std::string& error) {
    engine::platform::ApplicationFactory factory = applicationFactory();
    if (!factory) {
        error = "the game has no application";
        return false;
    }
    factory();
    return true;
}

}  // namespace game
