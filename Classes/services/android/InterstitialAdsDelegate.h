#pragma once
// Listener of the interstitial ad unit's events; every operation does nothing by default.

#include <string>

#include "JniExport.h"

class KG_JNI_API InterstitialAdsDelegate {
  public:
    virtual ~InterstitialAdsDelegate() = default;
    virtual void onInterstitialLoaded() {}
    virtual void onInterstitialFailed(const std::string& /*error*/) {}
    virtual void onInterstitialClicked() {}
    virtual void onInterstitialExpanded() {}
    virtual void onInterstitialCollapsed() {}
};
