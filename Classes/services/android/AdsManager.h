#pragma once
// The game's one entry to ads: calls the ad units by kind, and turns the units'
// events into events tagged with the kind for one listener (the ads loading
// screen). It counts the full-screen ads on screen, never below zero.

#include <functional>
#include <string>

#include "AdsManagerDelegate.h"
#include "AdsType.h"
#include "BannerAdsDelegate.h"
#include "CrosspromoAdsDelegate.h"
#include "InterstitialAdsDelegate.h"
#include "JniExport.h"
#include "RectAdsDelegate.h"
#include "RewardedAdsDelegate.h"

class KG_JNI_API AdsManager : public BannerAdsDelegate,
                              public RectAdsDelegate,
                              public InterstitialAdsDelegate,
                              public CrosspromoAdsDelegate,
                              public RewardedAdsDelegate {
  public:
    /// Made and wired to the units on the first call; never freed.
    static AdsManager* getInstance();

    /// Banner and rectangle preloaded with automatic showing off, then the full-screen kinds.
    void preloadAllAds();
    /// Banner and rectangle: shown, true. Full-screen kinds: the Java side's answer. Else false.
    bool showAds(ADS_TYPE type);
    /// Banner and rectangle only.
    void removeAds(ADS_TYPE type);
    /// Banner and rectangle only.
    void setVisiable(ADS_TYPE type, bool visible);
    /// A full-screen ad has expanded and not yet collapsed.
    bool isFullScreenShowing() const { return _fullScreenCount > 0; }
    int fullScreenCount() const { return _fullScreenCount; }

    virtual void initBannerAdsDelegate();
    virtual void initInterstitialAdsDelegate();
    virtual void initRewardedAdsDelegate();
    virtual void initCrosspromoAdsDelegate();
    virtual void initRectAdsDelegate();
    virtual void initNativeAdsDelegate();

    // The units' events, as their delegate.
    void onBannerLoaded() override;
    void onBannerLoadFailed(const std::string& error) override;
    void onBannerClicked() override;
    void onBannerExpanded() override;
    void onBannerCollapsed() override;
    void onRectLoaded() override;
    void onRectLoadFailed(const std::string& error) override;
    void onRectClicked() override;
    void onRectExpanded() override;
    void onRectCollapsed() override;
    void onInterstitialLoaded() override;
    void onInterstitialFailed(const std::string& error) override;
    void onInterstitialClicked() override;
    void onInterstitialExpanded() override;
    void onInterstitialCollapsed() override;
    void onCrosspromoLoaded() override;
    void onCrosspromoFailed(const std::string& error) override;
    void onCrosspromoClicked() override;
    void onCrosspromoExpanded() override;
    void onCrosspromoCollapsed() override;
    void onRewardedLoaded() override;
    void onRewardedFailed(const std::string& error) override;
    void onRewardedClicked() override;
    void onRewardedExpanded() override;
    void onRewarded(const std::string& item, int amount, bool completed) override;
    void onRewardedCollapsed() override;

    /// Count 0, no delegate, no callbacks (resetAdsManagerForTests, resetJniBridgesForTests).
    KG_JNI_LOCAL void resetForTests();

    std::function<void(ADS_TYPE)> _loadedCallback;
    std::function<void(std::string, ADS_TYPE)> _loadFailedCallback;
    std::function<void(ADS_TYPE)> _clickedCallback;
    std::function<void(ADS_TYPE)> _expandedCallback;
    std::function<void(ADS_TYPE)> _collapsedCallback;
    std::function<void(std::string, int, bool)> _rewardedCallback;
    AdsManagerDelegate* _delegate = nullptr;

  private:
    AdsManager();

    /// Sets the unit's callbacks to the manager's callbacks tagged with the unit's kind.
    template <class Unit>
    void wireCallbacks(Unit* unit, ADS_TYPE type);

    void loaded(ADS_TYPE type);
    void loadFailed(const std::string& error, ADS_TYPE type);
    void clicked(ADS_TYPE type);
    void expanded(ADS_TYPE type);
    void collapsed(ADS_TYPE type);

    int _fullScreenCount = 0;
};
