#pragma once
// JNI access shared by the service bridges: the process's Java VM, the
// calling thread's environment (attaching the thread as "NativeThread" when
// the VM does not know it), global references, and the checks every bridge
// makes after a JNI call. Failures go to the Android log under "from jni".

#include <jni.h>

#include <atomic>
#include <string>

#include "JniExport.h"
#include "engine/jni/LocalRef.h"

class KG_JNI_API JNIHelper {
  public:
    static JNIHelper* getInstance();
    virtual ~JNIHelper();

    /// Stores the environment's Java VM in vnJavaVM; logs "get JavaVM Failed!" when there is none.
    virtual bool init(JNIEnv* env);

    /// The VM the bridges use: the one a registration stored, else the one set when the library loaded.
    static JavaVM* javaVM();
    /// The calling thread's environment, attaching the thread (JNI 1.6, "NativeThread") if
    /// needed; a thread attached here is detached when it ends. Null without a VM or on failure.
    static JNIEnv* getJNIEnv();

    /// Null for null; else a new global reference, and the local reference passed in is deleted.
    static jobject makeGlobalRef(JNIEnv* env, jobject obj);
    static void deleteGlobalRef(JNIEnv* env, jobject ref);
    static void deleteGlobalRef(jobject ref);

    /// When a Java exception is pending: logs "<operation> threw a Java exception", clears it
    /// and returns true.
    static bool clearException(JNIEnv* env, const char* operation);
    /// Clears a pending exception without a line (the caller logs its own); true when there was one.
    static bool dropException(JNIEnv* env);

    /// A new Java string of UTF-8 text; empty reference (logged) when Java refuses it.
    static engine::platform::LocalRef<jstring> newString(JNIEnv* env, const std::string& text);
    /// The UTF-8 text of a Java string; "" for null.
    static std::string toString(JNIEnv* env, jstring text);

    /// One error line under the tag "from jni".
    static void logError(const char* text);

    static std::atomic<JavaVM*> vnJavaVM;

  private:
    JNIHelper() = default;
};
