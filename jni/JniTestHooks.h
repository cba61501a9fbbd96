#pragma once
// The library's test hooks: how a test puts the bridges and the entry point
// back between tests, or points the looping-sound bridge at another Java
// class. The library exports none of them. When it is loaded, each source
// file hands its hook to the executable that loaded it through
// takeJniTestHook, which only a test executable defines (JniTestReset.h,
// library jni_test_hooks); elsewhere that name stays unresolved (a weak
// reference) and nothing is handed over.

#include <functional>
#include <utility>

namespace engine::platform {

enum class JniTestHook {
    ResetBridge,       ///< drops one bridge's record and singleton (as many as there are bridges)
    ResetApplication,  ///< forgets that the application object was created (one)
    ResetAdsManager,   ///< the ad service alone: count 0, no delegate, no callbacks (one)
    LoopSoundClass,    ///< the looping-sound bridge's Java class, null for the built-in one (one)
};
/// A hook; the text is the class path for LoopSoundClass and null otherwise.
using JniTestHookCall = std::function<void(const char* text)>;

/// Defined by test executables only.
[[gnu::weak]] void takeJniTestHook(JniTestHook kind, JniTestHookCall hook);

/// Hands the hook over when the executable takes hooks. Sources call it from
/// a static initialiser.
inline void offerJniTestHook(JniTestHook kind, JniTestHookCall hook) {
    if (takeJniTestHook) takeJniTestHook(kind, std::move(hook));
}

/// A bridge's reset, run by resetJniBridgesForTests.
inline void addJniTestReset(std::function<void()> reset) {
    offerJniTestHook(JniTestHook::ResetBridge, [reset = std::move(reset)](const char*) { reset(); });
}

}  // namespace engine::platform
