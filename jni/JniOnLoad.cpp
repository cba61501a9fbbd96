// Called by the Java VM when Java's System.load (or loadLibrary) loads this
// library: the VM is handed to the platform layer, so every bridge can reach
// it whichever Java object registers first (a bridge helper that was given a
// VM of its own by its Java object's init uses that one).

#include <jni.h>

#include "engine/jni/JavaVMAccess.h"

extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    engine::platform::setJavaVM(vm);
    return JNI_VERSION_1_6;
}
