#pragma once
// The interstitial ad unit: the game's side of the Java interstitial ad. Operations go to its
// bridge (InterstitialAdsJNI); each event runs the unit's callback for it, when set, then
// the delegate's operation, when set.

#include <functional>
#include <string>

#include "AdUnit.h"
#include "InterstitialAdsDelegate.h"
#include "JniExport.h"

class KG_JNI_API InterstitialAds : public AdUnit<InterstitialAdsDelegate> {
  public:
    static InterstitialAds* getInstance();

    void preload();
    /// True only when the Java side answered that it shows an ad.
    bool show();

    // Events from the bridge, on the engine's main thread.
    void onInterstitialLoaded();
    void onInterstitialFailed(const std::string& error);
    void onInterstitialClicked();
    void onInterstitialExpanded();
    void onInterstitialCollapsed();

  private:
    InterstitialAds() = default;
};
