#pragma once
// Bridge to the Java rectangle ad object (RectAdsJni), which registers through its
// nativeInit and reports its events through the exported natives below; events
// reach the RectAds unit on the engine's main thread.

#include <jni.h>

#include <string>

#include "AdBridge.h"

class KG_JNI_API RectAdsJNI : public AdBridge {
  public:
    static RectAdsJNI* getInstance();

    using AdBridge::init;
    using AdBridge::isAutoShow;
    using AdBridge::preload;
    using AdBridge::remove;
    using AdBridge::setAutoShow;
    using AdBridge::setDebugMode;
    using AdBridge::setVisible;
    using AdBridge::show;

    // Events from Java, handed to the main thread (at once when already on it).
    void onRectLoaded();
    void onRectLoadFailed(const std::string& error);
    void onRectClicked();
    void onRectExpanded();
    void onRectCollapsed();

  private:
    RectAdsJNI();
};
