/*
 * Stands between the game and NativeBannerAdsJNI: commands are forwarded to the bridge singleton,
 * and events coming back from it go through notify to the matching callback and delegate
 * operation. The commands return nothing, so a load's outcome is learned from the loaded and
 * failed events.
 */
#include "QLMNativeAds.h"

#include "NativeBannerAdsJNI.h"

QLMNativeAds* QLMNativeAds::getInstance() {
    static QLMNativeAds* instance = new QLMNativeAds;
    return instance;
}

void QLMNativeAds::preload() {
    NativeBannerAdsJNI::getInstance()->preload();
}
void QLMNativeAds::setAutoShow(bool on) {
    NativeBannerAdsJNI::getInstance()->setAutoShow(on);
}
void QLMNativeAds::show() {
    NativeBannerAdsJNI::getInstance()->show();
}
void QLMNativeAds::remove() {
    NativeBannerAdsJNI::getInstance()->remove();
}
void QLMNativeAds::setVisible(bool visible) {
    NativeBannerAdsJNI::getInstance()->setVisible(visible);
}

void QLMNativeAds::onNativeLoaded() {
    notify(_loadedCallback, &QLMNativeAdsDelegate::onNativeLoaded);
}
// The error follows the member pointer because notify takes the event's arguments last, for the
// callback and the delegate alike.
void QLMNativeAds::onNativeLoadFailed(const std::string& error) {
    notify(_loadFailedCallback, &QLMNativeAdsDelegate::onNativeLoadFailed, error);
}
void QLMNativeAds::onNativeClicked() {
    notify(_clickedCallback, &QLMNativeAdsDelegate::onNativeClicked);
}
void QLMNativeAds::onNativeExpanded() {
    notify(_expandedCallback, &QLMNativeAdsDelegate::onNativeExpanded);
}
void QLMNativeAds::onNativeCollapsed() {
    notify(_collapsedCallback, &QLMNativeAdsDelegate::onNativeCollapsed);
}
