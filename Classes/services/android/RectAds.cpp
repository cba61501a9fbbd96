#include "RectAds.h"

#include "RectAdsJNI.h"

RectAds* RectAds::getInstance() {
    static RectAds* instance = new RectAds;
    return instance;
}

void RectAds::preload() { RectAdsJNI::getInstance()->preload(); }
void RectAds::setAutoShow(bool on) { RectAdsJNI::getInstance()->setAutoShow(on); }
void RectAds::show() { RectAdsJNI::getInstance()->show(); }
void RectAds::remove() { RectAdsJNI::getInstance()->remove(); }
void RectAds::setVisible(bool visible) { RectAdsJNI::getInstance()->setVisible(visible); }

void RectAds::onRectLoaded() {
    if (_loadedCallback) _loadedCallback();
    if (_delegate) _delegate->onRectLoaded();
}

void RectAds::onRectLoadFailed(const std::string& error) {
    if (_loadFailedCallback) _loadFailedCallback(error);
    if (_delegate) _delegate->onRectLoadFailed(error);
}

void RectAds::onRectClicked() {
    if (_clickedCallback) _clickedCallback();
    if (_delegate) _delegate->onRectClicked();
}

void RectAds::onRectExpanded() {
    if (_expandedCallback) _expandedCallback();
    if (_delegate) _delegate->onRectExpanded();
}

void RectAds::onRectCollapsed() {
    if (_collapsedCallback) _collapsedCallback();
    if (_delegate) _delegate->onRectCollapsed();
}
