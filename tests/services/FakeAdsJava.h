#pragma once
// A Java side for the ad bridges without a JVM: a fake VM and JNI
// environment that know the six ad objects, the analytics object and the
// system-function object, record every method called on them
// ("Banner.setVisible(false)") and answer each full-screen show and the
// device questions as told.
// While it lives it is the VM the bridges use; its destructor unregisters
// every bridge first.

#include <jni.h>

#include <cstdarg>

#include <functional>
#include <map>
#include <string>
#include <vector>

class FakeAdsJava {
  public:
    FakeAdsJava();
    ~FakeAdsJava();
    FakeAdsJava(const FakeAdsJava&) = delete;
    FakeAdsJava& operator=(const FakeAdsJava&) = delete;

    /// Registers the six ad objects with their bridges, as their nativeInit does.
    void registerAll();
    /// Registers the analytics object ("Analytics") with its bridge.
    void registerAnalytics();
    /// Registers the system-function object ("System") with its bridge.
    void registerSystem();
    /// Called with each call as it is recorded, while the caller is still inside it.
    std::function<void(const std::string& call)> onCall;
    /// What the next show of a full-screen kind ("Interstitial", "Crosspromo", "Rewarded") answers.
    std::map<std::string, bool> showAnswers;
    /// What the system object answers to isTablet() and densityScale().
    bool tablet = false;
    float density = 1;
    /// The calls since the last read; clears them.
    std::vector<std::string> calls();

  private:
    struct Method {
        std::string name;
        std::string signature;
    };
    static FakeAdsJava& self();
    static jobject object(const char* kind);
    static std::string kindOf(jobject obj);
    static std::string record(jobject obj, jmethodID id, va_list args);

    static jint JNICALL getEnv(JavaVM*, void** env, jint);
    static jint JNICALL getJavaVM(JNIEnv*, JavaVM** vm);
    static jclass JNICALL getObjectClass(JNIEnv*, jobject obj);
    static jobject JNICALL newGlobalRef(JNIEnv*, jobject obj);
    static void JNICALL deleteRef(JNIEnv*, jobject);
    static jmethodID JNICALL getMethodID(JNIEnv*, jclass, const char* name, const char* signature);
    static jboolean JNICALL exceptionCheck(JNIEnv*);
    static void JNICALL exceptionClear(JNIEnv*);
    static void JNICALL callVoid(JNIEnv*, jobject obj, jmethodID id, va_list args);
    static jboolean JNICALL callBoolean(JNIEnv*, jobject obj, jmethodID id, va_list args);
    static jint JNICALL callInt(JNIEnv*, jobject obj, jmethodID id, va_list args);
    static jfloat JNICALL callFloat(JNIEnv*, jobject obj, jmethodID id, va_list args);

    JNINativeInterface_ envFunctions_{};
    JNIInvokeInterface_ vmFunctions_{};
    JNIEnv env_{};
    JavaVM vm_{};
    std::vector<Method> methods_;
    std::vector<std::string> calls_;
};
