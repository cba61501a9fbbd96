#pragma once
// Ad kinds. Interstitial, cross-promotion and rewarded ads are the full-screen kinds.

enum ADS_TYPE {
    kTypeBannerAds = 2720,
    kTypeRectAds = 2721,
    kTypeInterstitialAds = 2722,
    kTypeCrosspromoAds = 2723,
    kTypeRewardedAds = 2724,
};
