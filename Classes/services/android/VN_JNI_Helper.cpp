#include "VN_JNI_Helper.h"

#include "JNIHelper.h"
#include "JniTestHooks.h"
#include "engine/jni/JavaVMAccess.h"

std::atomic<JavaVM*> VN_JNI_Helper::vnJavaVM{nullptr};

namespace {
std::atomic<VN_JNI_Helper*> s_instance{nullptr};

[[maybe_unused]] const bool kReset =
    (engine::platform::addJniTestReset([] { VN_JNI_Helper::finalize(); }), true);
}  // namespace

VN_JNI_Helper* VN_JNI_Helper::getInstance() {
    VN_JNI_Helper* current = s_instance.load();
    if (current) return current;
    auto* made = new VN_JNI_Helper;
    if (s_instance.compare_exchange_strong(current, made)) return made;
    delete made;  // another thread made it first
    return current;
}

void VN_JNI_Helper::finalize() {
    delete s_instance.exchange(nullptr);
    vnJavaVM = nullptr;
}

VN_JNI_Helper::~VN_JNI_Helper() {
    vnJavaVM = nullptr;
}

bool VN_JNI_Helper::init(JNIEnv* env) {
    JavaVM* vm = nullptr;
    if (!env || env->GetJavaVM(&vm) != JNI_OK || !vm) {
        JNIHelper::logError("get JavaVM Failed!");
        return false;
    }
    vnJavaVM = vm;
    return true;
}

JavaVM* VN_JNI_Helper::javaVM() {
    JavaVM* vm = vnJavaVM.load();
    return vm ? vm : engine::platform::javaVM();
}

// A process has one Java VM, the one the shared helper attaches threads to, so
// the environment (and the attach and thread-exit rules) come from there; only
// a VM that no one else knows yet is used directly.
JNIEnv* VN_JNI_Helper::getJNIEnv() {
    JavaVM* vm = javaVM();
    if (!vm || vm == JNIHelper::javaVM()) return JNIHelper::getJNIEnv();
    JNIEnv* env = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) == JNI_OK) return env;
    JNIHelper::logError("get JNIEnv Failed!");
    return nullptr;
}

jobject VN_JNI_Helper::makeGlobalRef(JNIEnv* env, jobject obj) {
    return JNIHelper::makeGlobalRef(env, obj);
}

void VN_JNI_Helper::deleteGlobalRef(JNIEnv* env, jobject ref) {
    JNIHelper::deleteGlobalRef(env, ref);
}
