#pragma once
// Bridge to the Java runtime-permission object (com.common.android.permission.PermissionJNI).
// The request goes to Java; the answer comes back through nativeNotifyGranted
// and reaches RuntimePermissionManager's result callback on the engine's main thread.

#include <jni.h>

#include "JavaBridge.h"
#include "JniExport.h"

class KG_JNI_API RuntimePermissionJNI {
  public:
    static RuntimePermissionJNI* getInstance();

    /// Looks the request method up before it caches the object; true when all is cached.
    bool init(JNIEnv* env, jobject obj);
    /// Passes the code and the mask (exactly its bits, as a Java long) to Java; unregistered: logged,
    /// dropped.
    void requestRuntimePermissions(int requestCode, long permissionMask);
    /// The Java answer: two trace lines now; the callback check and call on the main thread.
    void notifyGranted(int requestCode, bool granted);
    KG_JNI_LOCAL void resetForTests();

  private:
    RuntimePermissionJNI();
    JavaBridge bridge_;
};
