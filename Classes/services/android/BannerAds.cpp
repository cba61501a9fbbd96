#include "BannerAds.h"

#include "BannerAdsJNI.h"

BannerAds* BannerAds::getInstance() {
    static BannerAds* instance = new BannerAds;
    return instance;
}

void BannerAds::preload() { BannerAdsJNI::getInstance()->preload(); }
void BannerAds::setAutoShow(bool on) { BannerAdsJNI::getInstance()->setAutoShow(on); }
void BannerAds::show() { BannerAdsJNI::getInstance()->show(); }
void BannerAds::remove() { BannerAdsJNI::getInstance()->remove(); }
void BannerAds::setVisible(bool visible) { BannerAdsJNI::getInstance()->setVisible(visible); }

void BannerAds::onBannerLoaded() {
    if (_loadedCallback) _loadedCallback();
    if (_delegate) _delegate->onBannerLoaded();
}

void BannerAds::onBannerLoadFailed(const std::string& error) {
    if (_loadFailedCallback) _loadFailedCallback(error);
    if (_delegate) _delegate->onBannerLoadFailed(error);
}

void BannerAds::onBannerClicked() {
    if (_clickedCallback) _clickedCallback();
    if (_delegate) _delegate->onBannerClicked();
}

void BannerAds::onBannerExpanded() {
    if (_expandedCallback) _expandedCallback();
    if (_delegate) _delegate->onBannerExpanded();
}

void BannerAds::onBannerCollapsed() {
    if (_collapsedCallback) _collapsedCallback();
    if (_delegate) _delegate->onBannerCollapsed();
}
