#pragma once
// A full-screen layer put over the running scene while a full-screen ad
// loads and plays. It asks the ad service for the ad, swallows every touch,
// hides the banner while it is on a scene, and ends no earlier than the
// minimum time once the ad was shown or failed to load, at the latest at the
// maximum time, and, when the ad is on screen then, when the ad is closed.
// On ending it runs loadingDoneCallback once and removes itself.
//
// Times are measured on the monotonic clock, so a change of the device's
// clock cannot hold the game behind the layer.

#include <functional>
#include <string>

#include "engine/scene/Layer.h"
#include "services/android/AdsManagerDelegate.h"

namespace engine {
class EventListenerTouchOneByOne;
}

class AdLoadingLayerBase : public engine::Layer, public AdsManagerDelegate {
  public:
    /// The task to run once when the layer ends; set just before AdsLoadingLayer::showAds.
    static std::function<void()> loadingDoneCallback;
    /// The loading layer in use, null when there is none.
    static AdLoadingLayerBase* s_currentInstance;

    ~AdLoadingLayerBase() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;

    /// (Re)starts the wait: clears the flags, takes the start time, becomes the ad service's
    /// delegate and, while on stage, asks for a cross-promotion (true) or interstitial ad.
    void loadAd(bool crossPromotion);

    void onAdsLoaded(ADS_TYPE type) override;
    void onAdsLoadFailed(std::string error, ADS_TYPE type) override;
    void onAdsExpanded(ADS_TYPE type) override;
    void onAdsCollapsed(ADS_TYPE type) override;

    virtual void _timeCheckSchedule(float dt);
    virtual void _adLoadInTime();
    virtual void _adLoadTimeOut();
    /// Ends the layer at the next action update; later calls do nothing.
    virtual void _taskDone();

    virtual float getLoadingMaxTime() const { return _loadingMaxTime; }
    virtual void setLoadingMaxTime(float seconds) { _loadingMaxTime = seconds; }
    virtual float getLoadingMinTime() const { return _loadingMinTime; }
    virtual void setLoadingMinTime(float seconds) { _loadingMinTime = seconds; }

    ADS_TYPE adType() const { return _adType; }
    /// The ad service refused to show: the ad is asked for again when it reports loaded.
    bool showsOnLoad() const { return _showOnLoad; }

  protected:
    static constexpr const char* kTimeCheckKey = "_timeCheckSchedule";
    static constexpr int kFinishActionTag = 0xAD10;

    /// Registers the swallowing touch listener unless it is registered.
    void ensureTouchListener();
    /// Runs loadingDoneCallback (moved out first, so a task that clears it stays alive) and leaves.
    void finishLoadingTask();

    float _loadingMaxTime = 5.0f;
    float _loadingMinTime = 0.0f;
    engine::EventListenerTouchOneByOne* _touchListener = nullptr;
    double _startTime = 0;
    ADS_TYPE _adType = kTypeInterstitialAds;
    bool _isAdShowing = false;
    bool _showOnLoad = false;
    bool _finishOnClose = false;
    bool _adResolved = false;
    bool _finishing = false;
};
