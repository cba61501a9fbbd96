/*
 * Sits between the ads manager and the Java banner bridge: requests go straight down to
 * BannerAdsJNI, and banner events come back up through notify to the callback and then the
 * delegate.
 */
#include "BannerAds.h"

#include "BannerAdsJNI.h"

BannerAds* BannerAds::getInstance() {
    static BannerAds* instance = new BannerAds;
    return instance;
}

void BannerAds::preload() {
    BannerAdsJNI::getInstance()->preload();
}
void BannerAds::setAutoShow(bool on) {
    BannerAdsJNI::getInstance()->setAutoShow(on);
}
void BannerAds::show() {
    BannerAdsJNI::getInstance()->show();
}
void BannerAds::remove() {
    BannerAdsJNI::getInstance()->remove();
}
void BannerAds::setVisible(bool visible) {
    BannerAdsJNI::getInstance()->setVisible(visible);
}

// The callback and the delegate operation passed to notify must belong to the same event and take
// the same arguments, as notify hands one argument list to both.
void BannerAds::onBannerLoaded() {
    notify(_loadedCallback, &BannerAdsDelegate::onBannerLoaded);
}
void BannerAds::onBannerLoadFailed(const std::string& error) {
    notify(_loadFailedCallback, &BannerAdsDelegate::onBannerLoadFailed, error);
}
void BannerAds::onBannerClicked() {
    notify(_clickedCallback, &BannerAdsDelegate::onBannerClicked);
}
void BannerAds::onBannerExpanded() {
    notify(_expandedCallback, &BannerAdsDelegate::onBannerExpanded);
}
void BannerAds::onBannerCollapsed() {
    notify(_collapsedCallback, &BannerAdsDelegate::onBannerCollapsed);
}
