#pragma once
// The five calls into the Java looping-sound player: static methods of one
// Java class (its class path fixed at build time) taking the sound's asset
// path. Nothing is cached: each call finds the class and the method again.
// Failures are debug lines under the tag "libLoopSouund" and no call.

#include "JniExport.h"

extern "C" {
KG_JNI_API void preloadLoopSoundJNI(const char* path);
KG_JNI_API void unloadLoopSoundJNI(const char* path);
KG_JNI_API void playLoopSoundJNI(const char* path, bool loop);
KG_JNI_API void pauseLoopSoundJNI(const char* path);
KG_JNI_API void stopLoopSoundJNI(const char* path);
}

/// The class path the calls use now.
KG_JNI_API const char* loopSoundClass();
