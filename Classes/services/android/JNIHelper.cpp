/*
 * Supplies the VM and the per-thread JNI environment on which the bridges depend, along with
 * string, reference and exception helpers. A registration stores the VM in one atomic shared by
 * all threads; getJNIEnv then derives the environment for whichever thread asks, since a JNIEnv
 * may not be passed between threads.
 */
#include "JNIHelper.h"

#include <android/log.h>

#include "JniTestHooks.h"
#include "engine/jni/JavaVMAccess.h"
#include "engine/jni/ModifiedUtf8.h"
#include "engine/jni/ThreadDetach.h"

std::atomic<JavaVM*> JNIHelper::vnJavaVM{nullptr};

namespace {
[[maybe_unused]] const bool kReset =
    (engine::platform::addJniTestReset([] { JNIHelper::vnJavaVM = nullptr; }), true);
}  // namespace

JNIHelper* JNIHelper::getInstance() {
    static JNIHelper* instance = new JNIHelper;
    return instance;
}

// Clears the shared static, after which javaVM falls back to the VM the engine holds.
JNIHelper::~JNIHelper() {
    vnJavaVM = nullptr;
}

bool JNIHelper::init(JNIEnv* env) {
    JavaVM* vm = nullptr;
    // The tests run left to right, so a null env is never dereferenced. On failure the VM stored
    // earlier is kept.
    if (!env || env->GetJavaVM(&vm) != JNI_OK || !vm) {
        logError("get JavaVM Failed!");
        return false;
    }
    vnJavaVM = vm;
    return true;
}

JavaVM* JNIHelper::javaVM() {
    // Loaded once into a local, so the value tested is the value returned even if another thread
    // changes the atomic between the two.
    JavaVM* vm = vnJavaVM.load();
    return vm ? vm : engine::platform::javaVM();
}

JNIEnv* JNIHelper::getJNIEnv() {
    JavaVM* vm = javaVM();
    if (!vm) {
        logError("Java VM not available");
        return nullptr;
    }
    JNIEnv* env = nullptr;
    const jint got = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    if (got == JNI_OK) return env;
    // Only a detached thread can be helped by attaching; any other result, such as an unsupported
    // version, ends here.
    if (got != JNI_EDETACHED) {
        logError("get JNIEnv Failed!");
        return nullptr;
    }
    JavaVMAttachArgs args{JNI_VERSION_1_6, const_cast<char*>("NativeThread"), nullptr};
    if (vm->AttachCurrentThread(reinterpret_cast<void**>(&env), &args) != JNI_OK || !env) {
        logError("attach NativeThread Failed!");
        return nullptr;
    }
    // Reached only for a thread attached just above. Threads that already had an environment
    // returned earlier, so one started by Java is never detached from here.
    engine::platform::detachAtThreadExit(vm);
    return env;
}

jobject JNIHelper::makeGlobalRef(JNIEnv* env, jobject obj) {
    if (!obj) return nullptr;
    jobject global = env->NewGlobalRef(obj);
    // Callers must go on with the returned reference, as the one they passed is no longer valid.
    env->DeleteLocalRef(obj);
    return global;
}

void JNIHelper::deleteGlobalRef(JNIEnv* env, jobject ref) {
    if (env && ref) env->DeleteGlobalRef(ref);
}

void JNIHelper::deleteGlobalRef(jobject ref) {
    if (ref) deleteGlobalRef(getJNIEnv(), ref);
}

bool JNIHelper::clearException(JNIEnv* env, const char* operation) {
    if (!env->ExceptionCheck()) return false;
    // Cleared before logging and before control returns, because most JNI functions may not be
    // called while an exception is pending.
    env->ExceptionClear();
    __android_log_print(ANDROID_LOG_ERROR, "from jni", "%s threw a Java exception", operation);
    return true;
}

bool JNIHelper::dropException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

engine::platform::LocalRef<jstring> JNIHelper::newString(JNIEnv* env, const std::string& text) {
    // NewStringUTF expects modified UTF-8, which encodes NUL and characters beyond U+FFFF
    // differently from standard UTF-8.
    jstring s = env->NewStringUTF(engine::platform::toModifiedUtf8(text).c_str());
    if (clearException(env, "NewStringUTF")) s = nullptr;
    return engine::platform::LocalRef<jstring>(env, s);
}

std::string JNIHelper::toString(JNIEnv* env, jstring text) {
    if (!env || !text) return {};
    const char* chars = env->GetStringUTFChars(text, nullptr);
    if (clearException(env, "GetStringUTFChars") || !chars) return {};
    std::string out = engine::platform::fromModifiedUtf8(chars);
    // The text has been copied by now; the buffer must be released on this path, or the VM would
    // keep it.
    env->ReleaseStringUTFChars(text, chars);
    return out;
}

void JNIHelper::logError(const char* text) {
    __android_log_write(ANDROID_LOG_ERROR, "from jni", text);
}
