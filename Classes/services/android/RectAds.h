#pragma once
// The rectangle ad unit: the game's side of the Java rectangle ad. Operations go to its
// bridge (RectAdsJNI); each event runs the unit's callback for it, when set, then
// the delegate's operation, when set.

#include <functional>
#include <string>

#include "AdUnit.h"
#include "JniExport.h"
#include "RectAdsDelegate.h"

class KG_JNI_API RectAds : public AdUnit<RectAdsDelegate> {
  public:
    static RectAds* getInstance();

    void preload();
    void setAutoShow(bool on);
    void show();
    void remove();
    void setVisible(bool visible);

    // Events from the bridge, on the engine's main thread.
    void onRectLoaded();
    void onRectLoadFailed(const std::string& error);
    void onRectClicked();
    void onRectExpanded();
    void onRectCollapsed();

  private:
    RectAds() = default;
};
