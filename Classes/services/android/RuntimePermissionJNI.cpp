#include "RuntimePermissionJNI.h"

#include <android/log.h>

#include "JniTestHooks.h"
#include "RuntimePermissionManager.h"
#include "engine/base/MainThreadHandoff.h"

namespace {
constexpr const char* kTag = "from jni";
constexpr const char* kNotifyName = "Java_com_common_android_permission_PermissionJNI_nativeNotifyGranted";

[[maybe_unused]] const bool kReset =
    (engine::platform::addJniTestReset([] { RuntimePermissionJNI::getInstance()->resetForTests(); }), true);
}  // namespace

RuntimePermissionJNI* RuntimePermissionJNI::getInstance() {
    static RuntimePermissionJNI* instance = new RuntimePermissionJNI;
    return instance;
}

RuntimePermissionJNI::RuntimePermissionJNI()
    : bridge_({{"requestRuntimePermissions", "(IJ)V", "get MethodRequestPermissons id Failed!"}},
              "get PermissionJNI class Failed!", "Cache Java Obj Failed!", JavaBridge::Order::MethodsFirst) {}

bool RuntimePermissionJNI::init(JNIEnv* env, jobject obj) {
    __android_log_print(ANDROID_LOG_ERROR, kTag, "%s", "bool RuntimePermissionJNI::init(JNIEnv*, jobject)");
    return bridge_.init(env, obj);
}

void RuntimePermissionJNI::requestRuntimePermissions(int requestCode, long permissionMask) {
    if (!bridge_.isRegistered()) {
        __android_log_print(ANDROID_LOG_ERROR, kTag, "RuntimePermissionJNI::%s() failed!",
                            "requestRuntimePermissions");
        return;
    }
    __android_log_print(ANDROID_LOG_ERROR, kTag, "%s %s", __FILE__, "requestRuntimePermissions");
    // Through unsigned long, so the Java long holds exactly the mask's bits on every ABI.
    const jlong mask = static_cast<jlong>(static_cast<unsigned long>(permissionMask));
    bridge_.callVoid(0, jint(requestCode), mask);
}

void RuntimePermissionJNI::notifyGranted(int requestCode, bool granted) {
    __android_log_print(ANDROID_LOG_ERROR, kTag, "%s", kNotifyName);
    __android_log_print(ANDROID_LOG_ERROR, kTag, "%s requestCode:%d,granted:%d", kNotifyName, requestCode,
                        granted ? 1 : 0);
    // The callback is looked at when the task runs: an owner that cleared it meanwhile is not called.
    engine::platform::runOnMainThread([requestCode, granted] {
        auto callback = RuntimePermissionManager::getInstance()->resultCallback;
        if (!callback) return;
        __android_log_print(ANDROID_LOG_ERROR, kTag, "%s,notify to callback", kNotifyName);
        callback(requestCode, granted);
    });
}

void RuntimePermissionJNI::resetForTests() {
    bridge_.destroy();
}

extern "C" {

JNIEXPORT void JNICALL Java_com_common_android_permission_PermissionJNI_nativeInit(JNIEnv* env, jobject obj) {
    __android_log_print(ANDROID_LOG_ERROR, kTag, "%s", __func__);
    RuntimePermissionJNI::getInstance()->init(env, obj);
}

JNIEXPORT void JNICALL Java_com_common_android_permission_PermissionJNI_nativeNotifyGranted(
    JNIEnv*, jobject, jint requestCode, jboolean granted) {
    RuntimePermissionJNI::getInstance()->notifyGranted(requestCode, granted != JNI_FALSE);
}

}  // extern "C"
