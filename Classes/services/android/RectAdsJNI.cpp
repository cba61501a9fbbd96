/*
 * Links the Java rectangle ad object with the RectAds unit. nativeInit registers the object with
 * the inherited AdBridge, through which the commands then go. Events take the opposite way:
 * exported function, singleton, deliverTo, and the RectAds method of the same name.
 */
#include "RectAdsJNI.h"

#include "JniTestHooks.h"
#include "RectAds.h"

RectAdsJNI* RectAdsJNI::getInstance() {
    static RectAdsJNI* instance = new RectAdsJNI;
    return instance;
}

// There is no AdMethod::SetLayout in this list, and the header accordingly does not make setLayout
// public for this ad.
RectAdsJNI::RectAdsJNI()
    : AdBridge("initial JNI RectAds class Failed!",
               {AdMethod::Preload, AdMethod::SetAutoShow, AdMethod::Show, AdMethod::IsAutoShow,
                AdMethod::SetVisible, AdMethod::Remove, AdMethod::SetDebugMode},
               false) {}

void RectAdsJNI::onRectLoaded() {
    deliverTo(&RectAds::onRectLoaded);
}
void RectAdsJNI::onRectLoadFailed(const std::string& error) {
    deliverTo(&RectAds::onRectLoadFailed, error);
}
void RectAdsJNI::onRectClicked() {
    deliverTo(&RectAds::onRectClicked);
}
void RectAdsJNI::onRectExpanded() {
    deliverTo(&RectAds::onRectExpanded);
}
void RectAdsJNI::onRectCollapsed() {
    deliverTo(&RectAds::onRectCollapsed);
}

namespace {
// The lambda fetches the singleton when the reset runs, so registering it does not create the
// bridge.
[[maybe_unused]] const bool kReset =
    (engine::platform::addJniTestReset([] { RectAdsJNI::getInstance()->resetForTests(); }), true);
}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_com_common_android_ads_jni_RectAdsJni_nativeInit(JNIEnv* env, jobject obj) {
    RectAdsJNI::getInstance()->init(env, obj);
}
JNIEXPORT void JNICALL Java_com_common_android_ads_jni_RectAdsJni_nativeOnRectLoaded(JNIEnv*, jobject) {
    RectAdsJNI::getInstance()->onRectLoaded();
}
JNIEXPORT void JNICALL Java_com_common_android_ads_jni_RectAdsJni_nativeOnRectFailed(JNIEnv* env, jobject,
                                                                                     jstring error) {
    // The jstring is valid only during this call, so its text is taken out before the event is
    // handed over to the main thread.
    RectAdsJNI::getInstance()->onRectLoadFailed(JNIHelper::toString(env, error));
}
JNIEXPORT void JNICALL Java_com_common_android_ads_jni_RectAdsJni_nativeOnRectClicked(JNIEnv*, jobject) {
    RectAdsJNI::getInstance()->onRectClicked();
}
JNIEXPORT void JNICALL Java_com_common_android_ads_jni_RectAdsJni_nativeOnRectExpanded(JNIEnv*, jobject) {
    RectAdsJNI::getInstance()->onRectExpanded();
}
JNIEXPORT void JNICALL Java_com_common_android_ads_jni_RectAdsJni_nativeOnRectCollapsed(JNIEnv*, jobject) {
    RectAdsJNI::getInstance()->onRectCollapsed();
}

}  // extern "C"
