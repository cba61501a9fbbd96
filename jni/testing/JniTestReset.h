#pragma once
// Test isolation for tests that share one process (and one JVM): the hooks
// the game's JNI library hands over when it is loaded (JniTestHooks.h), as a
// test calls them. Linked into test executables only (jni_test_hooks); never
// called by the game.

#include "JniTestHooks.h"

/// Drops every bridge's record and singleton (unregistered state) and clears the Android log sink.
extern "C" void resetJniBridgesForTests();

/// The ad service alone back to its start (count 0, no delegate, no callbacks).
void resetAdsManagerForTests();

/// The class path the looping-sound calls use (null restores the built-in one).
void setLoopSoundClassForTests(const char* classPath);

namespace engine::platform {
/// Forgets that the application object was created (the object itself is the test's).
void resetApplicationForTests();
}  // namespace engine::platform
