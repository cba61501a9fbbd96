#include "QLMNativeAds.h"

#include "NativeBannerAdsJNI.h"

QLMNativeAds* QLMNativeAds::getInstance() {
    static QLMNativeAds* instance = new QLMNativeAds;
    return instance;
}

void QLMNativeAds::preload() { NativeBannerAdsJNI::getInstance()->preload(); }
void QLMNativeAds::setAutoShow(bool on) { NativeBannerAdsJNI::getInstance()->setAutoShow(on); }
void QLMNativeAds::show() { NativeBannerAdsJNI::getInstance()->show(); }
void QLMNativeAds::remove() { NativeBannerAdsJNI::getInstance()->remove(); }
void QLMNativeAds::setVisible(bool visible) { NativeBannerAdsJNI::getInstance()->setVisible(visible); }

void QLMNativeAds::onNativeLoaded() {
    if (_loadedCallback) _loadedCallback();
    if (_delegate) _delegate->onNativeLoaded();
}

void QLMNativeAds::onNativeLoadFailed(const std::string& error) {
    if (_loadFailedCallback) _loadFailedCallback(error);
    if (_delegate) _delegate->onNativeLoadFailed(error);
}

void QLMNativeAds::onNativeClicked() {
    if (_clickedCallback) _clickedCallback();
    if (_delegate) _delegate->onNativeClicked();
}

void QLMNativeAds::onNativeExpanded() {
    if (_expandedCallback) _expandedCallback();
    if (_delegate) _delegate->onNativeExpanded();
}

void QLMNativeAds::onNativeCollapsed() {
    if (_collapsedCallback) _collapsedCallback();
    if (_delegate) _delegate->onNativeCollapsed();
}
