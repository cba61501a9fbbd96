/*
 * Joins the interstitial bridge to the game: preload and show are forwarded to InterstitialAdsJNI,
 * and each event the bridge delivers is passed to notify with its own callback and delegate
 * operation.
 */
#include "InterstitialAds.h"

#include "InterstitialAdsJNI.h"

// Created on first use and kept for the rest of the process, so callbacks set on it stay in place
// between ads.
InterstitialAds* InterstitialAds::getInstance() {
    static InterstitialAds* instance = new InterstitialAds;
    return instance;
}

void InterstitialAds::preload() {
    InterstitialAdsJNI::getInstance()->preload();
}
bool InterstitialAds::show() {
    return InterstitialAdsJNI::getInstance()->show();
}

void InterstitialAds::onInterstitialLoaded() {
    notify(_loadedCallback, &InterstitialAdsDelegate::onInterstitialLoaded);
}
void InterstitialAds::onInterstitialFailed(const std::string& error) {
    notify(_loadFailedCallback, &InterstitialAdsDelegate::onInterstitialFailed, error);
}
void InterstitialAds::onInterstitialClicked() {
    notify(_clickedCallback, &InterstitialAdsDelegate::onInterstitialClicked);
}
void InterstitialAds::onInterstitialExpanded() {
    notify(_expandedCallback, &InterstitialAdsDelegate::onInterstitialExpanded);
}
void InterstitialAds::onInterstitialCollapsed() {
    notify(_collapsedCallback, &InterstitialAdsDelegate::onInterstitialCollapsed);
}
