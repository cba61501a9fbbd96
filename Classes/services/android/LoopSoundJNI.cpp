/*
 * Plays looping sounds by calling static methods of a Java class. Each exported function passes a
 * Java method name, its signature and a path to callLoopSound, which gets the thread's
 * environment, looks up class and method afresh, converts the path and makes the call. Nothing is
 * cached between calls, so no registration is needed first. Any failure is logged and the request
 * dropped, without a result for the caller.
 */
#include "LoopSoundJNI.h"

#include <android/log.h>
#include <jni.h>

#include <atomic>
#include <optional>

#include "JniTestHooks.h"
#include "engine/jni/JavaVMAccess.h"
#include "engine/jni/LocalRef.h"
#include "engine/jni/ModifiedUtf8.h"
#include "engine/jni/ThreadDetach.h"

#ifndef KG_LOOP_SOUND_CLASS
// Defined only when the build hasn't set it, so another class can be chosen at compile time.
#define KG_LOOP_SOUND_CLASS "com/common/android/sound/LoopSoundPlayer"
#endif

namespace {

constexpr const char* kTag = "libLoopSouund";
// Null selects the built-in class. Only the pointer is stored, so the text behind it must outlive
// its use.
std::atomic<const char*> g_classPath{nullptr};
// Tests point the calls at other classes (setLoopSoundClassForTests).
[[maybe_unused]] const bool kClassHook =
    (engine::platform::offerJniTestHook(engine::platform::JniTestHook::LoopSoundClass,
                                        [](const char* classPath) { g_classPath = classPath; }),
     true);

void logLine(const char* text) {
    __android_log_write(ANDROID_LOG_DEBUG, kTag, text);
}

// Logs under this file's own tag, and clears the exception so that it can't surface in later JNI
// calls or in the Java caller.
bool threw(JNIEnv* env, const char* operation) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    __android_log_print(ANDROID_LOG_DEBUG, kTag, "%s threw a Java exception", operation);
    return true;
}

JNIEnv* getLoopSoundEnv() {
    JavaVM* vm = engine::platform::javaVM();
    if (!vm) {
        logLine("Java VM not available");
        return nullptr;
    }
    JNIEnv* env = nullptr;
    // An attached thread gets its environment at once, and a detached one is attached first.
    // JNI_EVERSION writes two lines, its own and the general one, because it falls through.
    switch (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4)) {
        case JNI_OK:
            return env;
        case JNI_EDETACHED:
            if (vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK || !env) {
                logLine("Failed to get the environment using AttachCurrentThread()");
                return nullptr;
            }
            // Registered only for threads attached here, which must detach before they end.
            engine::platform::detachAtThreadExit(vm);
            return env;
        case JNI_EVERSION:
            logLine("JNI interface version 1.4 not supported");
            [[fallthrough]];
        default:
            logLine("Failed to get the environment using GetEnv()");
            return nullptr;
    }
}

// Valid only on the thread that obtained it, as env and the local class reference belong to that
// thread. Holding cls also keeps the class from being unloaded, which would invalidate id.
struct LoopSoundMethod {
    JNIEnv* env;
    engine::platform::LocalRef<jclass> cls;
    jmethodID id;
};

std::optional<LoopSoundMethod> getLoopSoundMethod(const char* name, const char* signature) {
    JNIEnv* env = getLoopSoundEnv();
    if (!env) return std::nullopt;
    const char* path = loopSoundClass();
    engine::platform::LocalRef<jclass> cls(env, env->FindClass(path));
    // The lookup's exception is cleared first, since GetStaticMethodID may not run with one
    // pending; the null test below then reports the failure.
    if (env->ExceptionCheck()) env->ExceptionClear();
    if (!cls) {
        __android_log_print(ANDROID_LOG_DEBUG, kTag, "Failed to find class of %s", path);
        return std::nullopt;
    }
    jmethodID id = env->GetStaticMethodID(cls.get(), name, signature);
    if (env->ExceptionCheck()) env->ExceptionClear();
    if (!id) {
        __android_log_print(ANDROID_LOG_DEBUG, kTag, "Failed to find static method id of %s", name);
        return std::nullopt;
    }
    // Moving cls hands over the local reference, so the class stays referenced until the caller's
    // struct is destroyed.
    return LoopSoundMethod{env, std::move(cls), id};
}

/// One call: the path as a Java string, then the loop flag when given.
void callLoopSound(const char* name, const char* signature, const char* path, std::optional<bool> loop = {}) {
    std::optional<LoopSoundMethod> m = getLoopSoundMethod(name, signature);
    if (!m) return;
    JNIEnv* env = m->env;
    // A null path is sent as an empty Java string, so the Java method is still called.
    engine::platform::LocalRef<jstring> text(
        env, env->NewStringUTF(engine::platform::toModifiedUtf8(path ? path : "").c_str()));
    if (threw(env, "NewStringUTF") || !text) return;
    // Tests whether a flag was given, not its value: playLoopSoundJNI(path, false) takes the first
    // branch and passes JNI_FALSE, while pauseLoopSoundJNI leaves it empty and takes the second.
    // The argument count must match the signature, as JNI doesn't check it.
    if (loop)
        env->CallStaticVoidMethod(m->cls.get(), m->id, text.get(), *loop ? JNI_TRUE : JNI_FALSE);
    else
        env->CallStaticVoidMethod(m->cls.get(), m->id, text.get());
    threw(env, name);
    // text, then the class, go out of scope here in that order
}

// One String parameter and a void result, shared by the functions that pass no loop flag.
constexpr const char* kPathOnly = "(Ljava/lang/String;)V";

}  // namespace

const char* loopSoundClass() {
    // A single load, so a change made by the hook between test and return can't produce a null
    // result.
    const char* path = g_classPath.load();
    return path ? path : KG_LOOP_SOUND_CLASS;
}

extern "C" {

void preloadLoopSoundJNI(const char* path) {
    callLoopSound("preloadLoopSounds", kPathOnly, path);
}
void unloadLoopSoundJNI(const char* path) {
    callLoopSound("unloadLoopSounds", kPathOnly, path);
}
void playLoopSoundJNI(const char* path, bool loop) {
    // The Z in the signature stands for the boolean that callLoopSound adds when loop is given.
    callLoopSound("playLoopSound", "(Ljava/lang/String;Z)V", path, loop);
}
void pauseLoopSoundJNI(const char* path) {
    callLoopSound("pauseLoopSound", kPathOnly, path);
}
void stopLoopSoundJNI(const char* path) {
    callLoopSound("stopLoopSound", kPathOnly, path);
}

}  // extern "C"
