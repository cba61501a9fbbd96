#pragma once
// The rewarded ad unit: the game's side of the Java rewarded ad. Operations go to its
// bridge (RewardedAdsJNI); each event runs the unit's callback for it, when set, then
// the delegate's operation, when set.

#include <functional>
#include <string>

#include "AdUnit.h"
#include "JniExport.h"
#include "RewardedAdsDelegate.h"

class KG_JNI_API RewardedAds : public AdUnit<RewardedAdsDelegate> {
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

    std::function<void(const std::string&, int, bool)> _rewardedCallback;

  private:
    RewardedAds() = default;
};
