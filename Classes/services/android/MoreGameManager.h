#pragma once
// Bridge to the Java more-games address object (com.quillfern.component.MoreGameUrl):
// it registers through nativeInit, is freed through destroy, and can be asked
// for the more-games address. Nothing in the game asks yet.

#include <jni.h>

#include <string>

#include "JavaBridge.h"
#include "JniExport.h"

class KG_JNI_API MoreGameManager {
  public:
    static MoreGameManager* getInstance();
    /// Unregisters: the Java object's references are released.
    static void destroy();

    /// Looks up the class and getMoreGame, then caches the object; logs
    /// "get MoreGameManager class Succeed!" when registered.
    bool init(JNIEnv* env, jobject obj);
    /// The address Java gives; "" when unregistered (logged), for null or on a Java exception.
    std::string getMoreGameUrl();

  private:
    MoreGameManager();
    JavaBridge bridge_;
};
