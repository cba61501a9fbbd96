/*
 * Carries the banner's traffic between Java and the game. The exported natives at the end are
 * entered from Java, turn their arguments into C++ values and call the singleton, whose event
 * methods name the BannerAds member function that deliverTo should run. Java has to call
 * nativeInit first, because that call supplies the object which later requests are made on.
 */
#include "BannerAdsJNI.h"

#include "BannerAds.h"
#include "JniTestHooks.h"

// Allocated on first use and never deleted, so a native entered late in the process's life still
// finds a live bridge. The language makes this first use thread-safe.
BannerAdsJNI* BannerAdsJNI::getInstance() {
    static BannerAdsJNI* instance = new BannerAdsJNI;
    return instance;
}

// Besides the operations shared with the full-screen ads, the list has entries for removal,
// visibility, layout and the two view sizes that getBannerWidth and getBannerHeight read.
BannerAdsJNI::BannerAdsJNI()
    : AdBridge("initial JNI BannerAds class Failed!",
               {AdMethod::Preload, AdMethod::SetAutoShow, AdMethod::Show, AdMethod::IsAutoShow,
                AdMethod::SetVisible, AdMethod::Remove, AdMethod::SetDebugMode, AdMethod::SetLayout,
                AdMethod::GetAdViewWidth, AdMethod::GetAdViewHeight},
               false) {}

void BannerAdsJNI::onBannerLoaded() {
    deliverTo(&BannerAds::onBannerLoaded);
}
void BannerAdsJNI::onBannerLoadFailed(const std::string& error) {
    deliverTo(&BannerAds::onBannerLoadFailed, error);
}
void BannerAdsJNI::onBannerClicked() {
    deliverTo(&BannerAds::onBannerClicked);
}
void BannerAdsJNI::onBannerExpanded() {
    deliverTo(&BannerAds::onBannerExpanded);
}
void BannerAdsJNI::onBannerCollapsed() {
    deliverTo(&BannerAds::onBannerCollapsed);
}

namespace {
// The comma expression registers the reset during static initialisation and then yields true,
// which gives the constant a value.
[[maybe_unused]] const bool kReset =
    (engine::platform::addJniTestReset([] { BannerAdsJNI::getInstance()->resetForTests(); }), true);
}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_com_common_android_ads_jni_BannerAdsJni_nativeInit(JNIEnv* env, jobject obj) {
    BannerAdsJNI::getInstance()->init(env, obj);
}
JNIEXPORT void JNICALL Java_com_common_android_ads_jni_BannerAdsJni_nativeOnBannerLoaded(JNIEnv*, jobject) {
    BannerAdsJNI::getInstance()->onBannerLoaded();
}
JNIEXPORT void JNICALL Java_com_common_android_ads_jni_BannerAdsJni_nativeOnBannerFailed(JNIEnv* env, jobject,
                                                                                         jstring error) {
    // The jstring is a local reference, valid only during this native call, so its text is copied
    // before the event can move to another thread. A null error arrives as "".
    BannerAdsJNI::getInstance()->onBannerLoadFailed(JNIHelper::toString(env, error));
}
JNIEXPORT void JNICALL Java_com_common_android_ads_jni_BannerAdsJni_nativeOnBannerClicked(JNIEnv*, jobject) {
    BannerAdsJNI::getInstance()->onBannerClicked();
}
JNIEXPORT void JNICALL Java_com_common_android_ads_jni_BannerAdsJni_nativeOnBannerExpanded(JNIEnv*, jobject) {
    BannerAdsJNI::getInstance()->onBannerExpanded();
}
JNIEXPORT void JNICALL Java_com_common_android_ads_jni_BannerAdsJni_nativeOnBannerCollapsed(JNIEnv*,
                                                                                            jobject) {
    BannerAdsJNI::getInstance()->onBannerCollapsed();
}

}  // extern "C"
