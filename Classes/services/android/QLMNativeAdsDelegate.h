#pragma once
// Listener of the native banner unit's events; every operation does nothing by default.

#include <string>

#include "JniExport.h"

class KG_JNI_API QLMNativeAdsDelegate {
  public:
    virtual ~QLMNativeAdsDelegate() = default;
    virtual void onNativeLoaded() {}
    virtual void onNativeLoadFailed(const std::string& /*error*/) {}
    virtual void onNativeClicked() {}
    virtual void onNativeExpanded() {}
    virtual void onNativeCollapsed() {}
};
