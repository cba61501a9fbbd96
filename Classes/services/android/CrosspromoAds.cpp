#include "CrosspromoAds.h"

#include "CrosspromoAdsJNI.h"

CrosspromoAds* CrosspromoAds::getInstance() {
    static CrosspromoAds* instance = new CrosspromoAds;
    return instance;
}

void CrosspromoAds::preload() { CrosspromoAdsJNI::getInstance()->preload(); }
bool CrosspromoAds::show() { return CrosspromoAdsJNI::getInstance()->show(); }

void CrosspromoAds::onCrosspromoLoaded() {
    if (_loadedCallback) _loadedCallback();
    if (_delegate) _delegate->onCrosspromoLoaded();
}

void CrosspromoAds::onCrosspromoFailed(const std::string& error) {
    if (_loadFailedCallback) _loadFailedCallback(error);
    if (_delegate) _delegate->onCrosspromoFailed(error);
}

void CrosspromoAds::onCrosspromoClicked() {
    if (_clickedCallback) _clickedCallback();
    if (_delegate) _delegate->onCrosspromoClicked();
}

void CrosspromoAds::onCrosspromoExpanded() {
    if (_expandedCallback) _expandedCallback();
    if (_delegate) _delegate->onCrosspromoExpanded();
}

void CrosspromoAds::onCrosspromoCollapsed() {
    if (_collapsedCallback) _collapsedCallback();
    if (_delegate) _delegate->onCrosspromoCollapsed();
}
