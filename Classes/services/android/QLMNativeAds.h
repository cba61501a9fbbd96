#pragma once
// The native banner unit: the game's side of the Java native banner. Operations go to its
// bridge (NativeBannerAdsJNI); each event runs the unit's callback for it, when set, then
// the delegate's operation, when set.

#include <functional>
#include <string>

#include "AdUnit.h"
#include "JniExport.h"
#include "QLMNativeAdsDelegate.h"

class KG_JNI_API QLMNativeAds : public AdUnit<QLMNativeAdsDelegate> {
  public:
    static QLMNativeAds* getInstance();

    void preload();
    void setAutoShow(bool on);
    void show();
    void remove();
    void setVisible(bool visible);

    // Events from the bridge, on the engine's main thread.
    void onNativeLoaded();
    void onNativeLoadFailed(const std::string& error);
    void onNativeClicked();
    void onNativeExpanded();
    void onNativeCollapsed();

  private:
    QLMNativeAds() = default;
};
