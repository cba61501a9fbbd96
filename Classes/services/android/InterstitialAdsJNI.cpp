/*
 * Translates between the Java interstitial object and the InterstitialAds unit. An event enters at
 * an exported native, passes through the singleton's method of similar name and leaves by
 * deliverTo, which takes it to the unit. Requests travel the other way through the AdBridge base,
 * on the object that nativeInit registered.
 */
#include "InterstitialAdsJNI.h"

#include "InterstitialAds.h"
#include "JniTestHooks.h"

// One bridge serves every native below, so the object registered by nativeInit is the one later
// requests use. It is never deleted.
InterstitialAdsJNI* InterstitialAdsJNI::getInstance() {
    static InterstitialAdsJNI* instance = new InterstitialAdsJNI;
    return instance;
}

// The text is specific to this ad type, so a failed registration can be told from that of the
// other bridges in the log.
InterstitialAdsJNI::InterstitialAdsJNI()
    : AdBridge("initial JNI InterstitialAds class Failed!",
               {AdMethod::Preload, AdMethod::SetAutoShow, AdMethod::Show, AdMethod::IsAutoShow,
                AdMethod::IsPreloaded, AdMethod::SetDebugMode},
               true) {}

void InterstitialAdsJNI::onInterstitialLoaded() {
    deliverTo(&InterstitialAds::onInterstitialLoaded);
}
void InterstitialAdsJNI::onInterstitialFailed(const std::string& error) {
    deliverTo(&InterstitialAds::onInterstitialFailed, error);
}
void InterstitialAdsJNI::onInterstitialClicked() {
    deliverTo(&InterstitialAds::onInterstitialClicked);
}
void InterstitialAdsJNI::onInterstitialExpanded() {
    deliverTo(&InterstitialAds::onInterstitialExpanded);
}
void InterstitialAdsJNI::onInterstitialCollapsed() {
    deliverTo(&InterstitialAds::onInterstitialCollapsed);
}

namespace {
// The constant exists only for the side effect of its initialiser; maybe_unused keeps the compiler
// quiet because nothing reads it.
[[maybe_unused]] const bool kReset =
    (engine::platform::addJniTestReset([] { InterstitialAdsJNI::getInstance()->resetForTests(); }), true);
}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_com_common_android_ads_jni_InterstitialAdsJni_nativeInit(JNIEnv* env,
                                                                                     jobject obj) {
    InterstitialAdsJNI::getInstance()->init(env, obj);
}
JNIEXPORT void JNICALL
Java_com_common_android_ads_jni_InterstitialAdsJni_nativeOnInterstitialLoaded(JNIEnv*, jobject) {
    InterstitialAdsJNI::getInstance()->onInterstitialLoaded();
}
JNIEXPORT void JNICALL Java_com_common_android_ads_jni_InterstitialAdsJni_nativeOnInterstitialFailed(
    JNIEnv* env, jobject, jstring error) {
    // The Java string can't be used after this native returns, so a std::string copy goes on to
    // the event. A null reference becomes an empty text.
    InterstitialAdsJNI::getInstance()->onInterstitialFailed(JNIHelper::toString(env, error));
}
JNIEXPORT void JNICALL
Java_com_common_android_ads_jni_InterstitialAdsJni_nativeOnInterstitialClicked(JNIEnv*, jobject) {
    InterstitialAdsJNI::getInstance()->onInterstitialClicked();
}
JNIEXPORT void JNICALL
Java_com_common_android_ads_jni_InterstitialAdsJni_nativeOnInterstitialExpanded(JNIEnv*, jobject) {
    InterstitialAdsJNI::getInstance()->onInterstitialExpanded();
}
JNIEXPORT void JNICALL
Java_com_common_android_ads_jni_InterstitialAdsJni_nativeOnInterstitialCollapsed(JNIEnv*, jobject) {
    InterstitialAdsJNI::getInstance()->onInterstitialCollapsed();
}

}  // extern "C"
