#pragma once
// Second JNI access class, kept for the bridges that use it (the second
// system-function bridge and the more-games address bridge). It has a Java VM
// pointer of its own; until init stores one it uses the VM set when the
// library loaded, so its callers always reach the process's one VM.

#include <jni.h>

#include <atomic>

#include "JniExport.h"

class KG_JNI_API VN_JNI_Helper {
  public:
    /// Made on the first call; finalize() frees it.
    static VN_JNI_Helper* getInstance();
    static void finalize();
    /// Clears vnJavaVM.
    virtual ~VN_JNI_Helper();

    /// Stores the environment's Java VM in vnJavaVM; logs "get JavaVM Failed!" when there is none.
    virtual bool init(JNIEnv* env);

    /// The stored VM, else the one set when the library loaded.
    static JavaVM* javaVM();
    /// The calling thread's environment, attaching the thread (JNI 1.6, "NativeThread") when
    /// the VM does not know it; null (logged) without a VM or on failure.
    static JNIEnv* getJNIEnv();
    /// Null for null; else a new global reference, and the local reference passed in is deleted.
    static jobject makeGlobalRef(JNIEnv* env, jobject obj);
    static void deleteGlobalRef(JNIEnv* env, jobject ref);

    static std::atomic<JavaVM*> vnJavaVM;

  private:
    VN_JNI_Helper() = default;
};
