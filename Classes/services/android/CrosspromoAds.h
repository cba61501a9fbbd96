#pragma once
// The cross-promotion ad unit: the game's side of the Java cross-promotion ad. Operations go to its
// bridge (CrosspromoAdsJNI); each event runs the unit's callback for it, when set, then
// the delegate's operation, when set.

#include <functional>
#include <string>

#include "CrosspromoAdsDelegate.h"
#include "JniExport.h"

class KG_JNI_API CrosspromoAds {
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

    CrosspromoAdsDelegate* _delegate = nullptr;
    std::function<void()> _loadedCallback;
    std::function<void(const std::string&)> _loadFailedCallback;
    std::function<void()> _clickedCallback;
    std::function<void()> _expandedCallback;
    std::function<void()> _collapsedCallback;

private:
    CrosspromoAds() = default;
};
