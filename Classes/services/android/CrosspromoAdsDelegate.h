#pragma once
// Listener of the cross-promotion ad unit's events; every operation does nothing by default.

#include <string>

#include "JniExport.h"

class KG_JNI_API CrosspromoAdsDelegate {
  public:
    virtual ~CrosspromoAdsDelegate() = default;
    virtual void onCrosspromoLoaded() {}
    virtual void onCrosspromoFailed(const std::string& /*error*/) {}
    virtual void onCrosspromoClicked() {}
    virtual void onCrosspromoExpanded() {}
    virtual void onCrosspromoCollapsed() {}
};
