#pragma once
// Bridge to the Java analytics object (com.common.android.analyticscenter.AnalyticsCenterJni).
// The game ends the session with it; the other methods are looked up and callable.

#include <jni.h>

#include <string>

#include "JavaBridge.h"
#include "JniExport.h"

class KG_JNI_API AnalyticsJNI {
  public:
    static AnalyticsJNI* getInstance();

    /// Sets the VM (JNIHelper::init), then caches the object and the seven methods.
    bool init(JNIEnv* env, jobject obj);
    void sendEvent(const std::string& name, const std::string& value);
    void sendScreenEvent(const std::string& screen);
    void setDebugMode(bool on);
    bool getDebugMode();
    void endSession();
    KG_JNI_LOCAL void resetForTests();

  private:
    AnalyticsJNI();
    JavaBridge bridge_;
};
