#include "RewardedAds.h"

#include "RewardedAdsJNI.h"

RewardedAds* RewardedAds::getInstance() {
    static RewardedAds* instance = new RewardedAds;
    return instance;
}

void RewardedAds::preload() { RewardedAdsJNI::getInstance()->preload(); }
bool RewardedAds::show() { return RewardedAdsJNI::getInstance()->show(); }

void RewardedAds::onRewardedLoaded() {
    if (_loadedCallback) _loadedCallback();
    if (_delegate) _delegate->onRewardedLoaded();
}

void RewardedAds::onRewardedFailed(const std::string& error) {
    if (_loadFailedCallback) _loadFailedCallback(error);
    if (_delegate) _delegate->onRewardedFailed(error);
}

void RewardedAds::onRewardedClicked() {
    if (_clickedCallback) _clickedCallback();
    if (_delegate) _delegate->onRewardedClicked();
}

void RewardedAds::onRewardedExpanded() {
    if (_expandedCallback) _expandedCallback();
    if (_delegate) _delegate->onRewardedExpanded();
}

void RewardedAds::onRewarded(const std::string& item, int amount, bool completed) {
    if (_rewardedCallback) _rewardedCallback(item, amount, completed);
    if (_delegate) _delegate->onRewarded(item, amount, completed);
}

void RewardedAds::onRewardedCollapsed() {
    if (_collapsedCallback) _collapsedCallback();
    if (_delegate) _delegate->onRewardedCollapsed();
}
