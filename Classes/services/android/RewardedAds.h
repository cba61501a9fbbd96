#pragma once
// The rewarded ad unit: the game's side of the Java rewarded ad. Operations go to its
// bridge (RewardedAdsJNI); each event runs the unit's callback for it, when set, then
// the delegate's operation, when set.

#include <functional>
#include <string>

#include "RewardedAdsDelegate.h"
#include "JniExport.h"

class KG_JNI_API RewardedAds {
public:
    static RewardedAds* getInstance();

    void preload();
    /// True only when the Java side answered that it shows an ad.
    bool show();

    // Events from the bridge, on the engine's main thread.
    void onRewardedLoaded();
    void onRewardedFailed(const std::string& error);
    void onRewardedClicked();
    void onRewardedExpanded();
    void onRewarded(const std::string& item, int amount, bool completed);
    void onRewardedCollapsed();

    RewardedAdsDelegate* _delegate = nullptr;
    std::function<void()> _loadedCallback;
    std::function<void(const std::string&)> _loadFailedCallback;
    std::function<void()> _clickedCallback;
    std::function<void()> _expandedCallback;
    std::function<void(const std::string&, int, bool)> _rewardedCallback;
    std::function<void()> _collapsedCallback;

private:
    RewardedAds() = default;
};
