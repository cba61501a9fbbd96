#pragma once
// Listener of the rectangle ad unit's events; every operation does nothing by default.

#include <string>

#include "JniExport.h"

class KG_JNI_API RectAdsDelegate {
  public:
    virtual ~RectAdsDelegate() = default;
    virtual void onRectLoaded() {}
    virtual void onRectLoadFailed(const std::string& /*error*/) {}
    virtual void onRectClicked() {}
    virtual void onRectExpanded() {}
    virtual void onRectCollapsed() {}
};
