#pragma once
// Bridge to the Java interstitial ad object (InterstitialAdsJni), which registers through its
// nativeInit and reports its events through the exported natives below; events
// reach the InterstitialAds unit on the engine's main thread.

#include <jni.h>

#include <string>

#include "AdBridge.h"

class KG_JNI_API InterstitialAdsJNI : public AdBridge {
  public:
    static InterstitialAdsJNI* getInstance();

    using AdBridge::init;
    using AdBridge::isAutoShow;
    using AdBridge::isPreloaded;
    using AdBridge::preload;
    using AdBridge::setAutoShow;
    using AdBridge::setDebugMode;
    using AdBridge::show;

    // Events from Java, handed to the main thread (at once when already on it).
    void onInterstitialLoaded();
    void onInterstitialFailed(const std::string& error);
    void onInterstitialClicked();
    void onInterstitialExpanded();
    void onInterstitialCollapsed();

  private:
    InterstitialAdsJNI();
};
