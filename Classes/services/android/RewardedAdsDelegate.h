#pragma once
// Listener of the rewarded ad unit's events; every operation does nothing by default.

#include <string>

#include "JniExport.h"

class KG_JNI_API RewardedAdsDelegate {
  public:
    virtual ~RewardedAdsDelegate() = default;
    virtual void onRewardedLoaded() {}
    virtual void onRewardedFailed(const std::string& /*error*/) {}
    virtual void onRewardedClicked() {}
    virtual void onRewardedExpanded() {}
    virtual void onRewarded(const std::string& /*item*/, int /*amount*/, bool /*completed*/) {}
    virtual void onRewardedCollapsed() {}
};
