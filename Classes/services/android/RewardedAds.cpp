/*
 * Forwards preload and show to the RewardedAdsJNI singleton and passes the rewarded ad's events
 * through notify to the matching callback and delegate operation.
 */
#include "RewardedAds.h"

#include "RewardedAdsJNI.h"

RewardedAds* RewardedAds::getInstance() {
    static RewardedAds* instance = new RewardedAds;
    return instance;
}

void RewardedAds::preload() {
    RewardedAdsJNI::getInstance()->preload();
}
// The bridge's answer is returned unchanged, so the caller can react to false at once.
bool RewardedAds::show() {
    return RewardedAdsJNI::getInstance()->show();
}

void RewardedAds::onRewardedLoaded() {
    notify(_loadedCallback, &RewardedAdsDelegate::onRewardedLoaded);
}
void RewardedAds::onRewardedFailed(const std::string& error) {
    notify(_loadFailedCallback, &RewardedAdsDelegate::onRewardedFailed, error);
}
void RewardedAds::onRewardedClicked() {
    notify(_clickedCallback, &RewardedAdsDelegate::onRewardedClicked);
}
void RewardedAds::onRewardedExpanded() {
    notify(_expandedCallback, &RewardedAdsDelegate::onRewardedExpanded);
}
// Item, amount and completed reach the listeners unchecked and in this order; a listener has to
// look at completed itself.
void RewardedAds::onRewarded(const std::string& item, int amount, bool completed) {
    notify(_rewardedCallback, &RewardedAdsDelegate::onRewarded, item, amount, completed);
}
void RewardedAds::onRewardedCollapsed() {
    notify(_collapsedCallback, &RewardedAdsDelegate::onRewardedCollapsed);
}
