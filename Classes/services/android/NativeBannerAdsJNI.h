#pragma once
// Bridge to the Java native banner object (NativeBannerAdsJni), which registers through its
// nativeInit and reports its events through the exported natives below; events
// reach the QLMNativeAds unit on the engine's main thread.

#include <jni.h>

#include <string>

#include "AdBridge.h"

class KG_JNI_API NativeBannerAdsJNI : public AdBridge {
  public:
    static NativeBannerAdsJNI* getInstance();

    using AdBridge::init;
    using AdBridge::isAutoShow;
    using AdBridge::preload;
    using AdBridge::remove;
    using AdBridge::setAutoShow;
    using AdBridge::setDebugMode;
    using AdBridge::setLayout;
    using AdBridge::setVisible;
    using AdBridge::show;

    // Events from Java, handed to the main thread (at once when already on it).
    void onNativeLoaded();
    void onNativeLoadFailed(const std::string& error);
    void onNativeClicked();
    void onNativeExpanded();
    void onNativeCollapsed();

  private:
    NativeBannerAdsJNI();
};
