#pragma once
// Test isolation for tests that share one process (and one JVM): every bridge
// registers how to drop its registration record and singleton, and
// resetJniBridgesForTests() runs them all. Never called by the game.

#include <functional>

#include "JniExport.h"

/// Drops every bridge's record and singleton (unregistered state) and clears the Android log sink.
extern "C" KG_JNI_API void resetJniBridgesForTests();

namespace engine::platform {
/// Adds one bridge's reset; bridges call it from a static initialiser of their source file.
KG_JNI_API void addJniTestReset(std::function<void()> reset);
}  // namespace engine::platform
