#include "InterstitialAds.h"

#include "InterstitialAdsJNI.h"

InterstitialAds* InterstitialAds::getInstance() {
    static InterstitialAds* instance = new InterstitialAds;
    return instance;
}

void InterstitialAds::preload() { InterstitialAdsJNI::getInstance()->preload(); }
bool InterstitialAds::show() { return InterstitialAdsJNI::getInstance()->show(); }

void InterstitialAds::onInterstitialLoaded() {
    if (_loadedCallback) _loadedCallback();
    if (_delegate) _delegate->onInterstitialLoaded();
}

void InterstitialAds::onInterstitialFailed(const std::string& error) {
    if (_loadFailedCallback) _loadFailedCallback(error);
    if (_delegate) _delegate->onInterstitialFailed(error);
}

void InterstitialAds::onInterstitialClicked() {
    if (_clickedCallback) _clickedCallback();
    if (_delegate) _delegate->onInterstitialClicked();
}

void InterstitialAds::onInterstitialExpanded() {
    if (_expandedCallback) _expandedCallback();
    if (_delegate) _delegate->onInterstitialExpanded();
}

void InterstitialAds::onInterstitialCollapsed() {
    if (_collapsedCallback) _collapsedCallback();
    if (_delegate) _delegate->onInterstitialCollapsed();
}
