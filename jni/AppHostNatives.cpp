// Native half of the Java launcher `standin.support.AppHost` that the desktop
// host and the JVM tests run: Java loads this library, then starts the game the
// way the app does, through the native entry point.

#include <jni.h>

#include "NativeEntry.h"

// static native void nativeStart(): runs the native entry point, then tells the
// launcher through its static onStarted(boolean) whether this call created the
// application object. A Java exception from the callback stays pending for the
// launcher to see.
extern "C" JNIEXPORT void JNICALL Java_standin_support_AppHost_nativeStart(JNIEnv* env, jclass cls) {
    const bool existed = engine::platform::applicationCreated();
    nativeAppInit(env);
    const jboolean created = !existed && engine::platform::applicationCreated() ? JNI_TRUE : JNI_FALSE;
    jmethodID onStarted = env->GetStaticMethodID(cls, "onStarted", "(Z)V");
    if (env->ExceptionCheck() || !onStarted) return;
    env->CallStaticVoidMethod(cls, onStarted, created);
}
