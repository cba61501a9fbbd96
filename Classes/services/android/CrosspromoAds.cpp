/*
 * Joins the cross-promotion bridge to the game: requests go straight to CrosspromoAdsJNI, while
 * events come back through the on... methods, each pairing one stored callback with the matching
 * delegate operation for notify.
 */
#include "CrosspromoAds.h"

#include "CrosspromoAdsJNI.h"

CrosspromoAds* CrosspromoAds::getInstance() {
    static CrosspromoAds* instance = new CrosspromoAds;
    return instance;
}

void CrosspromoAds::preload() {
    CrosspromoAdsJNI::getInstance()->preload();
}
// The answer is the bridge's immediate one; later clicks or a collapse are reported only through
// the events below.
bool CrosspromoAds::show() {
    return CrosspromoAdsJNI::getInstance()->show();
}

void CrosspromoAds::onCrosspromoLoaded() {
    notify(_loadedCallback, &CrosspromoAdsDelegate::onCrosspromoLoaded);
}
void CrosspromoAds::onCrosspromoFailed(const std::string& error) {
    notify(_loadFailedCallback, &CrosspromoAdsDelegate::onCrosspromoFailed, error);
}
void CrosspromoAds::onCrosspromoClicked() {
    notify(_clickedCallback, &CrosspromoAdsDelegate::onCrosspromoClicked);
}
void CrosspromoAds::onCrosspromoExpanded() {
    notify(_expandedCallback, &CrosspromoAdsDelegate::onCrosspromoExpanded);
}
void CrosspromoAds::onCrosspromoCollapsed() {
    notify(_collapsedCallback, &CrosspromoAdsDelegate::onCrosspromoCollapsed);
}
