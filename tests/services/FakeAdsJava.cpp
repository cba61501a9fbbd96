/*
 * Turns JNI calls made by the bridges into lines of text by filling a function table with static
 * functions. A method lookup stores the name and signature and hands out an id; a later call
 * brings that id back, and record() uses it to build the text, store it and pass it to onCall. JNI
 * passes these functions no pointer to their owner, so they find the object through g_current, set
 * by the constructor and cleared by the destructor: keep one instance alive at a time. Table
 * entries not set here stay null, so a bridge that needs another JNI function needs an entry
 * first.
 */
#include "FakeAdsJava.h"

#include <cstdarg>

#include "JniTestReset.h"
#include "engine/jni/JavaVMAccess.h"
#include "services/android/AnalyticsJNI.h"
#include "services/android/BannerAdsJNI.h"
#include "services/android/CrosspromoAdsJNI.h"
#include "services/android/InterstitialAdsJNI.h"
#include "services/android/NativeBannerAdsJNI.h"
#include "services/android/RectAdsJNI.h"
#include "services/android/RewardedAdsJNI.h"
#include "services/android/SystemFunctionJNI.h"

namespace {
FakeAdsJava* g_current = nullptr;
const char* const kKinds[] = {"Banner",     "Rect",     "NativeBanner", "Interstitial",
                              "Crosspromo", "Rewarded", "Analytics",    "System"};
}  // namespace

FakeAdsJava::FakeAdsJava() {
    g_current = this;
    vmFunctions_.GetEnv = &getEnv;
    vm_.functions = &vmFunctions_;
    envFunctions_.GetJavaVM = &getJavaVM;
    envFunctions_.GetObjectClass = &getObjectClass;
    envFunctions_.NewGlobalRef = &newGlobalRef;
    envFunctions_.DeleteGlobalRef = &deleteRef;
    envFunctions_.DeleteLocalRef = &deleteRef;
    envFunctions_.GetMethodID = &getMethodID;
    envFunctions_.ExceptionCheck = &exceptionCheck;
    envFunctions_.ExceptionClear = &exceptionClear;
    // The variadic Call...Method wrappers in jni.h pack their arguments into a va_list and use
    // these V entries, so the plain variants need no entry.
    envFunctions_.CallVoidMethodV = &callVoid;
    envFunctions_.CallBooleanMethodV = &callBoolean;
    envFunctions_.CallIntMethodV = &callInt;
    envFunctions_.CallFloatMethodV = &callFloat;
    env_.functions = &envFunctions_;
    engine::platform::setJavaVM(&vm_);  // as if loaded: the bridges reach this VM before any registration
}

FakeAdsJava::~FakeAdsJava() {
    resetJniBridgesForTests();  // the records release their references through this environment
    engine::platform::setJavaVM(nullptr);
    // Cleared last, because self() dereferences it unchecked and getEnv relies on self() while
    // references are being released.
    g_current = nullptr;
}

FakeAdsJava& FakeAdsJava::self() {
    return *g_current;
}

// Each ad object (and its class) is the address of its kind's name.
jobject FakeAdsJava::object(const char* kind) {
    // The loop variable has to be a reference: &k is then the array slot itself, valid for the
    // whole run, while a copy would give the address of a local.
    for (const char* const& k : kKinds)
        if (std::string(k) == kind) return reinterpret_cast<jobject>(const_cast<char**>(&k));
    return nullptr;
}

std::string FakeAdsJava::kindOf(jobject obj) {
    return *reinterpret_cast<const char* const*>(obj);
}

void FakeAdsJava::registerAll() {
    BannerAdsJNI::getInstance()->init(&env_, object("Banner"));
    RectAdsJNI::getInstance()->init(&env_, object("Rect"));
    NativeBannerAdsJNI::getInstance()->init(&env_, object("NativeBanner"));
    InterstitialAdsJNI::getInstance()->init(&env_, object("Interstitial"));
    CrosspromoAdsJNI::getInstance()->init(&env_, object("Crosspromo"));
    RewardedAdsJNI::getInstance()->init(&env_, object("Rewarded"));
}

void FakeAdsJava::registerAnalytics() {
    AnalyticsJNI::getInstance()->init(&env_, object("Analytics"));
}

void FakeAdsJava::registerSystem() {
    SystemFunctionJNI::getInstance()->init(&env_, object("System"));
}

std::vector<std::string> FakeAdsJava::calls() {
    std::vector<std::string> out;
    out.swap(calls_);
    return out;
}

// Ids are one higher than the index: id 3 reads methods_[2], and a null id makes at() throw. An
// argument is read only when the signature starts with (Z) or (I); a boolean is read as int
// because variadic arguments are promoted. The result leaves the argument out, so callers can
// compare plain names.
std::string FakeAdsJava::record(jobject obj, jmethodID id, va_list args) {
    const Method& m = self().methods_.at(reinterpret_cast<size_t>(id) - 1);
    std::string text = kindOf(obj) + "." + m.name + "(";
    if (m.signature.rfind("(Z)", 0) == 0) text += va_arg(args, int) ? "true" : "false";
    if (m.signature.rfind("(I)", 0) == 0) text += std::to_string(va_arg(args, int));
    text += ")";
    self().calls_.push_back(text);
    if (self().onCall) self().onCall(text);
    return kindOf(obj) + "." + m.name;
}

jint FakeAdsJava::getEnv(JavaVM*, void** env, jint) {
    *env = &self().env_;
    return JNI_OK;
}

jint FakeAdsJava::getJavaVM(JNIEnv*, JavaVM** vm) {
    *vm = &self().vm_;
    return JNI_OK;
}

jclass FakeAdsJava::getObjectClass(JNIEnv*, jobject obj) {
    return static_cast<jclass>(obj);
}
jobject FakeAdsJava::newGlobalRef(JNIEnv*, jobject obj) {
    return obj;
}
void FakeAdsJava::deleteRef(JNIEnv*, jobject) {}

jmethodID FakeAdsJava::getMethodID(JNIEnv*, jclass, const char* name, const char* signature) {
    self().methods_.push_back({name, signature});
    // The size after the push is the id, so the first is 1 and none is null, which JNI uses for a
    // failed lookup.
    return reinterpret_cast<jmethodID>(self().methods_.size());
}

jboolean FakeAdsJava::exceptionCheck(JNIEnv*) {
    return JNI_FALSE;
}
void FakeAdsJava::exceptionClear(JNIEnv*) {}

void FakeAdsJava::callVoid(JNIEnv*, jobject obj, jmethodID id, va_list args) {
    record(obj, id, args);
}

jboolean FakeAdsJava::callBoolean(JNIEnv*, jobject obj, jmethodID id, va_list args) {
    const std::string called = record(obj, id, args);
    const std::string kind = kindOf(obj);
    if (called == "System.isTablet") return self().tablet ? JNI_TRUE : JNI_FALSE;
    // A kind with no entry in showAnswers answers false, as does any other boolean method.
    return called == kind + ".show" && self().showAnswers[kind] ? JNI_TRUE : JNI_FALSE;
}

jint FakeAdsJava::callInt(JNIEnv*, jobject obj, jmethodID id, va_list args) {
    record(obj, id, args);
    return 0;
}

jfloat FakeAdsJava::callFloat(JNIEnv*, jobject obj, jmethodID id, va_list args) {
    return record(obj, id, args) == "System.densityScale" ? self().density : 0;
}
