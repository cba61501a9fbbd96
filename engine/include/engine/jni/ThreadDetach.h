#pragma once
// Native threads that attach themselves to the Java VM stay attached while
// they live (attaching is costly and their calls are frequent) and must be
// detached before they end. A thread that attached itself calls
// detachAtThreadExit once; a thread-exit hook then detaches it. Threads
// attached by others (or Java's own threads) are never marked and are left alone.

#include <jni.h>

namespace engine::platform {

/// Marks the calling thread, just attached to vm by the caller, for detaching when it exits.
void detachAtThreadExit(JavaVM* vm);
/// True when the calling thread is marked.
bool detachesAtThreadExit();

}  // namespace engine::platform
