#pragma once
// Key codes the keyboard listeners receive. The Android back key and, on the
// desktop host, Escape both arrive as BACK.

namespace engine {

struct KeyCode {
    static constexpr int BACK = 6;
};

}  // namespace engine
