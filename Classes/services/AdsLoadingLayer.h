#pragma once
// The game's ads loading screen: a full-screen picture and a looping
// animation over the running scene at local z 700, swallowing the back key
// as well as every touch, with a minimum display time of 3 s.

#include "AdLoadingLayerBase.h"

class AdsLoadingLayer : public AdLoadingLayerBase {
  public:
    ENGINE_CREATE_FUNC(AdsLoadingLayer)

    /// Puts the loading screen over the running scene at the next action update (or restarts
    /// the one on screen) and asks for a cross-promotion (true) or interstitial ad. While a
    /// full-screen ad is on screen, or without a running scene, no screen is shown and a
    /// pending loadingDoneCallback runs at the next frame instead.
    static void showAds(bool crossPromotion);

    bool init() override;
    void onEnter() override;
    void onExit() override;

    static constexpr const char* kPicture = "adLoading/1136x768.jpg";
    static constexpr const char* kArmatureFile = "adLoading/loading3.ExportJson";

  private:
    static void showAdsTask(bool crossPromotion);
    /// Hands a pending loadingDoneCallback to the next frame (no screen will run it).
    static void runPendingCallbackNextFrame();
};
