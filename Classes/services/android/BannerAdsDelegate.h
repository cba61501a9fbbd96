#pragma once
// Listener of the banner unit's events; every operation does nothing by default.

#include <string>

#include "JniExport.h"

class KG_JNI_API BannerAdsDelegate {
  public:
    virtual ~BannerAdsDelegate() = default;
    virtual void onBannerLoaded() {}
    virtual void onBannerLoadFailed(const std::string& /*error*/) {}
    virtual void onBannerClicked() {}
    virtual void onBannerExpanded() {}
    virtual void onBannerCollapsed() {}
};
