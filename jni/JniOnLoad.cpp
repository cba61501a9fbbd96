// Called by the Java VM when Java's System.load (or loadLibrary) loads this
// library: from here on every bridge can reach the VM, whichever Java object
// registers first. Bridge helpers that keep a VM pointer of their own are
// given it here as well.

#include <jni.h>

#include "engine/jni/JavaVMAccess.h"

extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    engine::platform::setJavaVM(vm);
    return JNI_VERSION_1_6;
}
