#pragma once
// Bridge to the Java cross-promotion ad object (CrosspromoAdsJni), which registers through its
// nativeInit and reports its events through the exported natives below; events
// reach the CrosspromoAds unit on the engine's main thread.

#include <jni.h>

#include <string>

#include "AdBridge.h"

class KG_JNI_API CrosspromoAdsJNI : public AdBridge {
  public:
    static CrosspromoAdsJNI* getInstance();

    using AdBridge::init;
    using AdBridge::isAutoShow;
    using AdBridge::isPreloaded;
    using AdBridge::preload;
    using AdBridge::setAutoShow;
    using AdBridge::setDebugMode;
    using AdBridge::show;

    // Events from Java, handed to the main thread (at once when already on it).
    void onCrosspromoLoaded();
    void onCrosspromoFailed(const std::string& error);
    void onCrosspromoClicked();
    void onCrosspromoExpanded();
    void onCrosspromoCollapsed();

  private:
    CrosspromoAdsJNI();
};
