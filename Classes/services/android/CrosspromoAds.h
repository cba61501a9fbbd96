#pragma once
// The cross-promotion ad unit: the game's side of the Java cross-promotion ad. Operations go to its
// bridge (CrosspromoAdsJNI); each event runs the unit's callback for it, when set, then
// the delegate's operation, when set.

#include <functional>
#include <string>

#include "AdUnit.h"
#include "CrosspromoAdsDelegate.h"
#include "JniExport.h"

class KG_JNI_API CrosspromoAds : public AdUnit<CrosspromoAdsDelegate> {
  public:
    static CrosspromoAds* getInstance();

    void preload();
    /// True only when the Java side answered that it shows an ad.
    bool show();

    // Events from the bridge, on the engine's main thread.
    void onCrosspromoLoaded();
    void onCrosspromoFailed(const std::string& error);
    void onCrosspromoClicked();
    void onCrosspromoExpanded();
    void onCrosspromoCollapsed();

  private:
    CrosspromoAds() = default;
};
