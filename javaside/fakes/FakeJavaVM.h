#pragma once
// A JavaVM whose invoke interface answers with set result codes, for the
// branches HotSpot never takes (GetEnv saying JNI_EVERSION, a failing
// AttachCurrentThread). Install it with engine::platform::setJavaVM(fake.vm()).
// It records how it was asked; it hands out `env` on success (null by
// default: code under test must not use an environment from it then).

#include <jni.h>

#include <string>

namespace javaside {

class FakeJavaVM {
  public:
    FakeJavaVM();
    FakeJavaVM(const FakeJavaVM&) = delete;
    FakeJavaVM& operator=(const FakeJavaVM&) = delete;

    JavaVM* vm() { return &vm_.base; }

    jint getEnvResult = JNI_EDETACHED;
    jint attachResult = JNI_ERR;
    JNIEnv* env = nullptr;

    int getEnvCalls = 0;
    int attachCalls = 0;
    int detachCalls = 0;
    jint lastGetEnvVersion = 0;
    /// What AttachCurrentThread was given: no arguments at all, or a version and thread name.
    bool lastAttachHadArgs = false;
    jint lastAttachVersion = 0;
    std::string lastAttachName;

  private:
    struct Vm {
        JavaVM base;
        FakeJavaVM* owner;
    };
    static FakeJavaVM& of(JavaVM* vm);
    static jint JNICALL destroy(JavaVM*);
    static jint JNICALL attach(JavaVM* vm, void** penv, void* args);
    static jint JNICALL detach(JavaVM*);
    static jint JNICALL getEnv(JavaVM* vm, void** penv, jint version);

    JNIInvokeInterface_ functions_{};
    Vm vm_{};
};

}  // namespace javaside
