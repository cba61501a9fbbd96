/*
 * Fills a JNI invoke table with static functions and points a JavaVM at it, so code calling
 * through that JavaVM lands here. The attach, detach and getEnv callbacks find their object
 * through the owner pointer and count the call; attach and getEnv also record their arguments and
 * answer from the result fields a test has set.
 */
#include "FakeJavaVM.h"

namespace javaside {

FakeJavaVM::FakeJavaVM() {
    functions_.DestroyJavaVM = &destroy;
    functions_.AttachCurrentThread = &attach;
    functions_.DetachCurrentThread = &detach;
    functions_.GetEnv = &getEnv;
    functions_.AttachCurrentThreadAsDaemon = &attach;
    vm_.base.functions = &functions_;
    vm_.owner = this;
}

FakeJavaVM& FakeJavaVM::of(JavaVM* vm) {
    // The cast holds because base is the first member of Vm, so both share one address.
    return *reinterpret_cast<Vm*>(vm)->owner;
}

jint JNICALL FakeJavaVM::destroy(JavaVM*) {
    return JNI_ERR;
}

jint JNICALL FakeJavaVM::detach(JavaVM* vm) {
    ++of(vm).detachCalls;
    return JNI_OK;
}

jint JNICALL FakeJavaVM::attach(JavaVM* vm, void** penv, void* args) {
    FakeJavaVM& fake = of(vm);
    ++fake.attachCalls;
    fake.lastAttachHadArgs = args != nullptr;
    fake.lastAttachVersion = 0;
    fake.lastAttachName.clear();
    if (args) {
        auto* a = static_cast<JavaVMAttachArgs*>(args);
        fake.lastAttachVersion = a->version;
        if (a->name) fake.lastAttachName = a->name;
    }
    if (penv) *penv = fake.attachResult == JNI_OK ? fake.env : nullptr;
    return fake.attachResult;
}

jint JNICALL FakeJavaVM::getEnv(JavaVM* vm, void** penv, jint version) {
    FakeJavaVM& fake = of(vm);
    ++fake.getEnvCalls;
    fake.lastGetEnvVersion = version;
    if (penv) *penv = fake.getEnvResult == JNI_OK ? fake.env : nullptr;
    return fake.getEnvResult;
}

}  // namespace javaside
