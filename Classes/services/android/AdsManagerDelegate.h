#pragma once
// Listener of every ad event, tagged with the ad kind; every operation does nothing by default.

#include <string>

#include "AdsType.h"
#include "JniExport.h"

class KG_JNI_API AdsManagerDelegate {
  public:
    virtual ~AdsManagerDelegate() = default;
    virtual void onAdsLoaded(ADS_TYPE /*type*/) {}
    virtual void onAdsLoadFailed(std::string /*error*/, ADS_TYPE /*type*/) {}
    virtual void onAdsClicked(ADS_TYPE /*type*/) {}
    virtual void onAdsExpanded(ADS_TYPE /*type*/) {}
    virtual void onAdsCollapsed(ADS_TYPE /*type*/) {}
    virtual void onAdsRewarded(std::string /*item*/, int /*amount*/, bool /*completed*/) {}
};
