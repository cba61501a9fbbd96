#pragma once
// Bridge to the Java banner object (BannerAdsJni), which registers through its
// nativeInit and reports its events through the exported natives below; events
// reach the BannerAds unit on the engine's main thread.

#include <jni.h>

#include <string>

#include "AdBridge.h"

class KG_JNI_API BannerAdsJNI : public AdBridge {
  public:
    static BannerAdsJNI* getInstance();

    using AdBridge::init;
    using AdBridge::isAutoShow;
    using AdBridge::preload;
    using AdBridge::remove;
    using AdBridge::setAutoShow;
    using AdBridge::setDebugMode;
    using AdBridge::setLayout;
    using AdBridge::setVisible;
    using AdBridge::show;
    float getBannerWidth() const { return getAdViewWidth(); }
    float getBannerHeight() const { return getAdViewHeight(); }

    // Events from Java, handed to the main thread (at once when already on it).
    void onBannerLoaded();
    void onBannerLoadFailed(const std::string& error);
    void onBannerClicked();
    void onBannerExpanded();
    void onBannerCollapsed();

  private:
    BannerAdsJNI();
};
