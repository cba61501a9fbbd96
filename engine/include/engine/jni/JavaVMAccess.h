#pragma once
// The engine's access to the process's Java VM: null until JNI_OnLoad (or a
// test) sets it. Bridges read it on every call, from any thread.

#include <jni.h>

namespace engine::platform {

/// The Java VM, or null while none is known.
JavaVM* javaVM();
/// Sets (or, with null, forgets) the Java VM. Tests install fake VMs here.
void setJavaVM(JavaVM* vm);

}  // namespace engine::platform
