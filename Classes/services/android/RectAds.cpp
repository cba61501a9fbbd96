/*
 * Forwards the game's rectangle ad commands to the RectAdsJNI singleton and spreads the events
 * that come back. Each event names one callback and one delegate operation for notify, so a new
 * event needs both, as well as a method here for the bridge to deliver to.
 */
#include "RectAds.h"

#include "RectAdsJNI.h"

RectAds* RectAds::getInstance() {
    static RectAds* instance = new RectAds;
    return instance;
}

void RectAds::preload() {
    RectAdsJNI::getInstance()->preload();
}
void RectAds::setAutoShow(bool on) {
    RectAdsJNI::getInstance()->setAutoShow(on);
}
void RectAds::show() {
    RectAdsJNI::getInstance()->show();
}
void RectAds::remove() {
    RectAdsJNI::getInstance()->remove();
}
void RectAds::setVisible(bool visible) {
    RectAdsJNI::getInstance()->setVisible(visible);
}

void RectAds::onRectLoaded() {
    notify(_loadedCallback, &RectAdsDelegate::onRectLoaded);
}
void RectAds::onRectLoadFailed(const std::string& error) {
    notify(_loadFailedCallback, &RectAdsDelegate::onRectLoadFailed, error);
}
void RectAds::onRectClicked() {
    notify(_clickedCallback, &RectAdsDelegate::onRectClicked);
}
void RectAds::onRectExpanded() {
    notify(_expandedCallback, &RectAdsDelegate::onRectExpanded);
}
void RectAds::onRectCollapsed() {
    notify(_collapsedCallback, &RectAdsDelegate::onRectCollapsed);
}
