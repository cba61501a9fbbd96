#pragma once
// The banner unit: the game's side of the Java banner. Operations go to its
// bridge (BannerAdsJNI); each event runs the unit's callback for it, when set, then
// the delegate's operation, when set.

#include <functional>
#include <string>

#include "BannerAdsDelegate.h"
#include "JniExport.h"

class KG_JNI_API BannerAds {
public:
    static BannerAds* getInstance();

    void preload();
    void setAutoShow(bool on);
    void show();
    void remove();
    void setVisible(bool visible);

    // Events from the bridge, on the engine's main thread.
    void onBannerLoaded();
    void onBannerLoadFailed(const std::string& error);
    void onBannerClicked();
    void onBannerExpanded();
    void onBannerCollapsed();

    BannerAdsDelegate* _delegate = nullptr;
    std::function<void()> _loadedCallback;
    std::function<void(const std::string&)> _loadFailedCallback;
    std::function<void()> _clickedCallback;
    std::function<void()> _expandedCallback;
    std::function<void()> _collapsedCallback;

private:
    BannerAds() = default;
};
