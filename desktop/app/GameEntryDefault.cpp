// Used while the game library defines no application factory of its own: the
// game library is linked whole, so its definition replaces this weak one.

#include "app/GameEntry.h"

namespace game {

__attribute__((weak)) engine::platform::ApplicationFactory applicationFactory() {
    return {};
}

}  // namespace game
