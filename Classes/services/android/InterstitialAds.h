#pragma once
// The interstitial ad unit: the game's side of the Java interstitial ad. Operations go to its
// bridge (InterstitialAdsJNI); each event runs the unit's callback for it, when set, then
// the delegate's operation, when set.

#include <functional>
#include <string>

#include "InterstitialAdsDelegate.h"
#include "JniExport.h"

class KG_JNI_API InterstitialAds {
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

    InterstitialAdsDelegate* _delegate = nullptr;
    std::function<void()> _loadedCallback;
    std::function<void(const std::string&)> _loadFailedCallback;
    std::function<void()> _clickedCallback;
    std::function<void()> _expandedCallback;
    std::function<void()> _collapsedCallback;

private:
    InterstitialAds() = default;
};
