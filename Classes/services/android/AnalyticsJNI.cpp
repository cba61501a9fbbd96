/*
 * Keeps the Java analytics object and its methods in a JavaBridge and calls them by index. Java's
 * nativeInit registers the object through init, which must come before the calls can reach Java.
 */
#include "AnalyticsJNI.h"

#include "JniTestHooks.h"

namespace {
// Each value is the index of its entry in the constructor's list, so both must change together:
// kSetDebugMode is 4 and its entry is the fifth.
enum Method : size_t {
    kSendEvent,
    kSendEventMap,
    kSendEventTimed,
    kSendScreenEvent,
    kSetDebugMode,
    kEndSession,
    kGetDebugMode
};

[[maybe_unused]] const bool kReset =
    (engine::platform::addJniTestReset([] { AnalyticsJNI::getInstance()->resetForTests(); }), true);
}  // namespace

AnalyticsJNI* AnalyticsJNI::getInstance() {
    static AnalyticsJNI* instance = new AnalyticsJNI;
    return instance;
}

// The three sendEvent entries share a name and differ only in signature, which is how JNI tells
// overloads apart.
AnalyticsJNI::AnalyticsJNI()
    : bridge_(
          {
              {"sendEvent", "(Ljava/lang/String;Ljava/lang/String;)V",
               "JNI get Java method sendEvent(String, String) Failed!"},
              {"sendEvent", "(Ljava/lang/String;Ljava/util/HashMap;)V",
               "JNI get Java method sendEvent(String, HashMap) Failed!"},
              {"sendEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;J)V",
               "JNI get Java method sendEvent(String, String, String, long) Failed!"},
              {"sendScreenEvent", "(Ljava/lang/String;)V", "JNI get Java method sendScreenEvent Failed!"},
              {"setDebugMode", "(Z)V", "JNI get Java method setDubugMode Failed!"},
              {"endSession", "()V", "JNI get Java method endSession Failed!"},
              {"getDebugMode", "()Z", "JNI get Java method getDebugMode Failed!"},
          },
          "initial JNI Analytics class Failed!", "Cache JNI Analytics jobject Java Failed!") {}

bool AnalyticsJNI::init(JNIEnv* env, jobject obj) {
    JNIHelper::getInstance()->init(env);
    return bridge_.init(env, obj);
}

// Both strings must have been made before the call; if either is null, the event is dropped.
void AnalyticsJNI::sendEvent(const std::string& name, const std::string& value) {
    bridge_.with(kSendEvent, [&](JNIEnv* env, jobject obj, jmethodID id) {
        auto n = JNIHelper::newString(env, name);
        auto v = JNIHelper::newString(env, value);
        if (n && v) env->CallVoidMethod(obj, id, n.get(), v.get());
    });
}

void AnalyticsJNI::sendScreenEvent(const std::string& screen) {
    bridge_.callWithString(kSendScreenEvent, screen);
}
void AnalyticsJNI::setDebugMode(bool on) {
    bridge_.callVoid(kSetDebugMode, on ? JNI_TRUE : JNI_FALSE);
}
bool AnalyticsJNI::getDebugMode() {
    return bridge_.callBoolean(kGetDebugMode);
}
void AnalyticsJNI::endSession() {
    bridge_.callVoid(kEndSession);
}
void AnalyticsJNI::resetForTests() {
    bridge_.destroy();
}

// The JVM finds this function by its exported name, which spells the Java package, class and
// method, so renaming any of them means renaming it too. The result of init is not passed back, as
// the Java method returns void.
extern "C" JNIEXPORT void JNICALL
Java_com_common_android_analyticscenter_AnalyticsCenterJni_nativeInit(JNIEnv* env, jobject obj) {
    AnalyticsJNI::getInstance()->init(env, obj);
}
