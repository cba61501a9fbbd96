#pragma once
// The native entry point the platform calls once the library is loaded, and
// the seam through which the game supplies its application object.
//
// The game registers a factory before the entry point runs (the desktop host
// and tests do it at start-up); nativeAppInit then creates the application
// object through it, once per process.

#include <jni.h>

#include <functional>

#include "JniExport.h"

/// Writes the debug line "nativeAppInit" under the tag "main", then creates the
/// application object unless it exists. `env` may be null and is not used otherwise.
extern "C" JNIEXPORT void nativeAppInit(JNIEnv* env);

namespace engine::platform {

using ApplicationFactory = std::function<void()>;

/// Sets the function that creates the application object (replaces any earlier one).
KG_JNI_API void setApplicationFactory(ApplicationFactory factory);
/// True once the factory has run.
KG_JNI_API bool applicationCreated();
/// Creates the application object if there is none yet and a factory is set;
/// true when this call created it. nativeAppInit's work after its log line.
KG_JNI_API bool createApplicationOnce();

}  // namespace engine::platform
