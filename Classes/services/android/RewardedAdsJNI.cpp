#include "RewardedAdsJNI.h"

#include "JniTestHooks.h"
#include "RewardedAds.h"

RewardedAdsJNI* RewardedAdsJNI::getInstance() {
    static RewardedAdsJNI* instance = new RewardedAdsJNI;
    return instance;
}

RewardedAdsJNI::RewardedAdsJNI()
    : AdBridge("initial JNI RewardedAds class Failed!",
               {AdMethod::Preload, AdMethod::SetAutoShow, AdMethod::Show, AdMethod::IsAutoShow,
                AdMethod::IsPreloaded, AdMethod::SetDebugMode},
               true) {}

void RewardedAdsJNI::onRewardedLoaded() {
    deliverTo(&RewardedAds::onRewardedLoaded);
}
void RewardedAdsJNI::onRewardedFailed(const std::string& error) {
    deliverTo(&RewardedAds::onRewardedFailed, error);
}
void RewardedAdsJNI::onRewardedClicked() {
    deliverTo(&RewardedAds::onRewardedClicked);
}
void RewardedAdsJNI::onRewardedExpanded() {
    deliverTo(&RewardedAds::onRewardedExpanded);
}
void RewardedAdsJNI::onRewarded(const std::string& item, int amount, bool completed) {
    deliverTo(&RewardedAds::onRewarded, item, amount, completed);
}
void RewardedAdsJNI::onRewardedCollapsed() {
    deliverTo(&RewardedAds::onRewardedCollapsed);
}

namespace {
[[maybe_unused]] const bool kReset =
    (engine::platform::addJniTestReset([] { RewardedAdsJNI::getInstance()->resetForTests(); }), true);
}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_com_common_android_ads_jni_RewardedAdsJni_nativeInit(JNIEnv* env, jobject obj) {
    RewardedAdsJNI::getInstance()->init(env, obj);
}
JNIEXPORT void JNICALL Java_com_common_android_ads_jni_RewardedAdsJni_nativeOnRewardedLoaded(JNIEnv*,
                                                                                             jobject) {
    RewardedAdsJNI::getInstance()->onRewardedLoaded();
}
JNIEXPORT void JNICALL Java_com_common_android_ads_jni_RewardedAdsJni_nativeOnRewardedFailed(JNIEnv* env,
                                                                                             jobject,
                                                                                             jstring error) {
    RewardedAdsJNI::getInstance()->onRewardedFailed(JNIHelper::toString(env, error));
}
JNIEXPORT void JNICALL Java_com_common_android_ads_jni_RewardedAdsJni_nativeOnRewardedClicked(JNIEnv*,
                                                                                              jobject) {
    RewardedAdsJNI::getInstance()->onRewardedClicked();
}
JNIEXPORT void JNICALL Java_com_common_android_ads_jni_RewardedAdsJni_nativeOnRewardedExpanded(JNIEnv*,
                                                                                               jobject) {
    RewardedAdsJNI::getInstance()->onRewardedExpanded();
}
JNIEXPORT void JNICALL Java_com_common_android_ads_jni_RewardedAdsJni_nativeOnRewarded(JNIEnv* env, jobject,
                                                                                       jstring item,
                                                                                       jint amount,
                                                                                       jboolean completed) {
    RewardedAdsJNI::getInstance()->onRewarded(JNIHelper::toString(env, item), amount, completed != JNI_FALSE);
}
JNIEXPORT void JNICALL Java_com_common_android_ads_jni_RewardedAdsJni_nativeOnRewardedCollapsed(JNIEnv*,
                                                                                                jobject) {
    RewardedAdsJNI::getInstance()->onRewardedCollapsed();
}

}  // extern "C"
