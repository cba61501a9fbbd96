#pragma once
// The banner unit: the game's side of the Java banner. Operations go to its
// bridge (BannerAdsJNI); each event runs the unit's callback for it, when set, then
// the delegate's operation, when set.

#include <functional>
#include <string>

#include "AdUnit.h"
#include "BannerAdsDelegate.h"
#include "JniExport.h"

class KG_JNI_API BannerAds : public AdUnit<BannerAdsDelegate> {
  public:
    static BannerAds* getInstance();

    void preload();
    void setAutoShow(bool on);
    void show();
    void remove();
    void setVisible(bool visible);

    // Events from the bridge, on the engine's main thread.
    void onBannerLoaded();
    void onBannerLoadFailed(const std::string& error);
    void onBannerClicked();
    void onBannerExpanded();
    void onBannerCollapsed();

  private:
    BannerAds() = default;
};
