/*
 * Links the Java native banner object with the QLMNativeAds unit. Commands use the operations
 * inherited from AdBridge, which the constructor sets up with a list of Java methods, once
 * nativeInit has registered the object. Events enter through the exported functions, pass to the
 * singleton and are sent on by deliverTo to the unit's method of the same name.
 */
#include "NativeBannerAdsJNI.h"

#include "JniTestHooks.h"
#include "QLMNativeAds.h"

NativeBannerAdsJNI* NativeBannerAdsJNI::getInstance() {
    static NativeBannerAdsJNI* instance = new NativeBannerAdsJNI;
    return instance;
}

// The list goes together with the using-declarations in the header: setLayout is made public there
// and has AdMethod::SetLayout here.
NativeBannerAdsJNI::NativeBannerAdsJNI()
    : AdBridge("initial JNI NativeBannerAds class Failed!",
               {AdMethod::Preload, AdMethod::SetAutoShow, AdMethod::Show, AdMethod::IsAutoShow,
                AdMethod::SetVisible, AdMethod::Remove, AdMethod::SetDebugMode, AdMethod::SetLayout},
               false) {}

// No unit object is passed here or in the other events: the member pointer's class, QLMNativeAds,
// tells deliverTo which unit is meant.
void NativeBannerAdsJNI::onNativeLoaded() {
    deliverTo(&QLMNativeAds::onNativeLoaded);
}
void NativeBannerAdsJNI::onNativeLoadFailed(const std::string& error) {
    deliverTo(&QLMNativeAds::onNativeLoadFailed, error);
}
void NativeBannerAdsJNI::onNativeClicked() {
    deliverTo(&QLMNativeAds::onNativeClicked);
}
void NativeBannerAdsJNI::onNativeExpanded() {
    deliverTo(&QLMNativeAds::onNativeExpanded);
}
void NativeBannerAdsJNI::onNativeCollapsed() {
    deliverTo(&QLMNativeAds::onNativeCollapsed);
}

namespace {
[[maybe_unused]] const bool kReset =
    (engine::platform::addJniTestReset([] { NativeBannerAdsJNI::getInstance()->resetForTests(); }), true);
}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_com_common_android_ads_jni_NativeBannerAdsJni_nativeInit(JNIEnv* env,
                                                                                     jobject obj) {
    NativeBannerAdsJNI::getInstance()->init(env, obj);
}
JNIEXPORT void JNICALL Java_com_common_android_ads_jni_NativeBannerAdsJni_nativeOnNativeAdsLoaded(JNIEnv*,
                                                                                                  jobject) {
    NativeBannerAdsJNI::getInstance()->onNativeLoaded();
}
JNIEXPORT void JNICALL Java_com_common_android_ads_jni_NativeBannerAdsJni_nativeOnNativeAdsFailed(
    JNIEnv* env, jobject, jstring error) {
    // The text is converted during the Java call because the jstring is a local reference, valid
    // only on this thread and until this function returns, while the event may run later on the
    // main thread.
    NativeBannerAdsJNI::getInstance()->onNativeLoadFailed(JNIHelper::toString(env, error));
}
JNIEXPORT void JNICALL Java_com_common_android_ads_jni_NativeBannerAdsJni_nativeOnNativeAdsClicked(JNIEnv*,
                                                                                                   jobject) {
    NativeBannerAdsJNI::getInstance()->onNativeClicked();
}
JNIEXPORT void JNICALL Java_com_common_android_ads_jni_NativeBannerAdsJni_nativeOnNativeAdsExpanded(JNIEnv*,
                                                                                                    jobject) {
    NativeBannerAdsJNI::getInstance()->onNativeExpanded();
}
JNIEXPORT void JNICALL
Java_com_common_android_ads_jni_NativeBannerAdsJni_nativeOnNativeAdsCollapsed(JNIEnv*, jobject) {
    NativeBannerAdsJNI::getInstance()->onNativeCollapsed();
}

}  // extern "C"
