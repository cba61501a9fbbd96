#pragma once
// Bridge to the Java rewarded ad object (RewardedAdsJni), which registers through its
// nativeInit and reports its events through the exported natives below; events
// reach the RewardedAds unit on the engine's main thread.

#include <jni.h>

#include <string>

#include "AdBridge.h"

class KG_JNI_API RewardedAdsJNI : public AdBridge {
  public:
    static RewardedAdsJNI* getInstance();

    using AdBridge::init;
    using AdBridge::isAutoShow;
    using AdBridge::isPreloaded;
    using AdBridge::preload;
    using AdBridge::setAutoShow;
    using AdBridge::setDebugMode;
    using AdBridge::show;

    // Events from Java, handed to the main thread (at once when already on it).
    void onRewardedLoaded();
    void onRewardedFailed(const std::string& error);
    void onRewardedClicked();
    void onRewardedExpanded();
    void onRewarded(const std::string& item, int amount, bool completed);
    void onRewardedCollapsed();

  private:
    RewardedAdsJNI();
};
