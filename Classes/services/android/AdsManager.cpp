/*
 * Sends requests for an ad kind to the matching unit and gathers the units' events into one stream
 * tagged with the kind. The constructor wires the manager into the units in two ways: as lambdas
 * that forward to the manager's own callbacks, and as the units' delegate, whose overrides end in
 * loaded, loadFailed, clicked, expanded, collapsed or onRewarded. Those helpers tell the one
 * listener in _delegate, and expanded and collapsed also keep the count of full-screen ads.
 */
#include "AdsManager.h"

#include "BannerAds.h"
#include "CrosspromoAds.h"
#include "InterstitialAds.h"
#include "JniTestHooks.h"
#include "QLMNativeAds.h"
#include "RectAds.h"
#include "RewardedAds.h"

namespace {
// Decides which kinds move the full-screen count; a new full-screen kind has to be added here, or
// isFullScreenShowing will not notice it.
bool isFullScreen(ADS_TYPE type) {
    return type == kTypeInterstitialAds || type == kTypeCrosspromoAds || type == kTypeRewardedAds;
}

void resetAdsManager() {
    AdsManager::getInstance()->resetForTests();
}

// Reset with every bridge, and alone.
[[maybe_unused]] const bool kReset =
    (engine::platform::addJniTestReset(resetAdsManager),
     engine::platform::offerJniTestHook(engine::platform::JniTestHook::ResetAdsManager,
                                        [](const char*) { resetAdsManager(); }),
     true);
}  // namespace

AdsManager* AdsManager::getInstance() {
    static AdsManager* instance = new AdsManager;
    return instance;
}

// Virtual calls made in a constructor run this class's own versions, never an override in a
// derived class.
AdsManager::AdsManager() {
    initBannerAdsDelegate();
    initInterstitialAdsDelegate();
    initCrosspromoAdsDelegate();
    initRectAdsDelegate();
    initRewardedAdsDelegate();
    initNativeAdsDelegate();
}

// The lambdas look at the manager's callback when the event arrives, so one that is set or cleared
// later takes effect without wiring again. The captured this stays valid because the manager is
// never freed. Where a unit reports through AdUnit::notify, the callback runs before the delegate,
// so an _expandedCallback that asks isFullScreenShowing still sees the count from before this ad.
template <class Unit>
void AdsManager::wireCallbacks(Unit* unit, ADS_TYPE type) {
    unit->_loadedCallback = [this, type] {
        if (_loadedCallback) _loadedCallback(type);
    };
    unit->_loadFailedCallback = [this, type](const std::string& error) {
        if (_loadFailedCallback) _loadFailedCallback(error, type);
    };
    unit->_clickedCallback = [this, type] {
        if (_clickedCallback) _clickedCallback(type);
    };
    unit->_expandedCallback = [this, type] {
        if (_expandedCallback) _expandedCallback(type);
    };
    unit->_collapsedCallback = [this, type] {
        if (_collapsedCallback) _collapsedCallback(type);
    };
}

void AdsManager::initBannerAdsDelegate() {
    wireCallbacks(BannerAds::getInstance(), kTypeBannerAds);
    BannerAds::getInstance()->_delegate = this;
}

void AdsManager::initInterstitialAdsDelegate() {
    wireCallbacks(InterstitialAds::getInstance(), kTypeInterstitialAds);
    InterstitialAds::getInstance()->_delegate = this;
}

// The reward callback is set here and not in wireCallbacks, which handles only the events the
// kinds have in common. It carries no kind.
void AdsManager::initRewardedAdsDelegate() {
    RewardedAds* unit = RewardedAds::getInstance();
    wireCallbacks(unit, kTypeRewardedAds);
    unit->_rewardedCallback = [this](const std::string& item, int amount, bool completed) {
        if (_rewardedCallback) _rewardedCallback(item, amount, completed);
    };
    unit->_delegate = this;
}

void AdsManager::initCrosspromoAdsDelegate() {
    wireCallbacks(CrosspromoAds::getInstance(), kTypeCrosspromoAds);
    CrosspromoAds::getInstance()->_delegate = this;
}

void AdsManager::initRectAdsDelegate() {
    wireCallbacks(RectAds::getInstance(), kTypeRectAds);
    RectAds::getInstance()->_delegate = this;
}

// Native-banner events reach no one.
void AdsManager::initNativeAdsDelegate() {}

// The full-screen kinds get no setAutoShow call here, so this leaves their automatic showing as it
// was.
void AdsManager::preloadAllAds() {
    BannerAds::getInstance()->preload();
    BannerAds::getInstance()->setAutoShow(false);
    RectAds::getInstance()->preload();
    RectAds::getInstance()->setAutoShow(false);
    InterstitialAds::getInstance()->preload();
    CrosspromoAds::getInstance()->preload();
    RewardedAds::getInstance()->preload();
}

// True for a banner or rectangle means that the request was passed on, not that an ad is visible;
// only the full-screen kinds report a result.
bool AdsManager::showAds(ADS_TYPE type) {
    switch (type) {
        case kTypeBannerAds:
            BannerAds::getInstance()->show();
            return true;
        case kTypeRectAds:
            RectAds::getInstance()->show();
            return true;
        case kTypeInterstitialAds:
            return InterstitialAds::getInstance()->show();
        case kTypeCrosspromoAds:
            return CrosspromoAds::getInstance()->show();
        case kTypeRewardedAds:
            return RewardedAds::getInstance()->show();
    }
    // Reached by a value outside the five kinds, such as a number cast to ADS_TYPE.
    return false;
}

void AdsManager::removeAds(ADS_TYPE type) {
    if (type == kTypeBannerAds) BannerAds::getInstance()->remove();
    if (type == kTypeRectAds) RectAds::getInstance()->remove();
}

void AdsManager::setVisiable(ADS_TYPE type, bool visible) {
    if (type == kTypeBannerAds) BannerAds::getInstance()->setVisible(visible);
    if (type == kTypeRectAds) RectAds::getInstance()->setVisible(visible);
}

// The units keep their wiring to the manager, so after a reset it is enough to set the listener
// and callbacks again.
void AdsManager::resetForTests() {
    _fullScreenCount = 0;
    _delegate = nullptr;
    _loadedCallback = nullptr;
    _loadFailedCallback = nullptr;
    _clickedCallback = nullptr;
    _expandedCallback = nullptr;
    _collapsedCallback = nullptr;
    _rewardedCallback = nullptr;
}

// The listener is a raw pointer the manager does not own: it has to be cleared from _delegate
// before the listener is destroyed, or the next event calls a dead object.
void AdsManager::loaded(ADS_TYPE type) {
    if (_delegate) _delegate->onAdsLoaded(type);
}

void AdsManager::loadFailed(const std::string& error, ADS_TYPE type) {
    if (_delegate) _delegate->onAdsLoadFailed(error, type);
}

void AdsManager::clicked(ADS_TYPE type) {
    if (_delegate) _delegate->onAdsClicked(type);
}

// The count goes up before the listener is told, so isFullScreenShowing is already true inside
// onAdsExpanded. Two overlapping full-screen ads give 2, and the first collapse leaves 1, still
// showing.
void AdsManager::expanded(ADS_TYPE type) {
    if (isFullScreen(type)) ++_fullScreenCount;
    if (_delegate) _delegate->onAdsExpanded(type);
}

// A collapse without a matching expand (a lost or repeated event) must not
// leave the count below zero, or the next full-screen ad would not count as shown.
void AdsManager::collapsed(ADS_TYPE type) {
    // For one expand followed by two collapses the count runs 1, 0, 0, and the next expand gives
    // 1.
    if (isFullScreen(type) && _fullScreenCount > 0) --_fullScreenCount;
    if (_delegate) _delegate->onAdsCollapsed(type);
}

// The overrides from here on add the kind and pass the event to the shared helper, so a rule for
// all kinds belongs in the helpers.
void AdsManager::onBannerLoaded() {
    loaded(kTypeBannerAds);
}
void AdsManager::onBannerLoadFailed(const std::string& error) {
    loadFailed(error, kTypeBannerAds);
}
void AdsManager::onBannerClicked() {
    clicked(kTypeBannerAds);
}
void AdsManager::onBannerExpanded() {
    expanded(kTypeBannerAds);
}
void AdsManager::onBannerCollapsed() {
    collapsed(kTypeBannerAds);
}
void AdsManager::onRectLoaded() {
    loaded(kTypeRectAds);
}
void AdsManager::onRectLoadFailed(const std::string& error) {
    loadFailed(error, kTypeRectAds);
}
void AdsManager::onRectClicked() {
    clicked(kTypeRectAds);
}
void AdsManager::onRectExpanded() {
    expanded(kTypeRectAds);
}
void AdsManager::onRectCollapsed() {
    collapsed(kTypeRectAds);
}
void AdsManager::onInterstitialLoaded() {
    loaded(kTypeInterstitialAds);
}
void AdsManager::onInterstitialFailed(const std::string& error) {
    loadFailed(error, kTypeInterstitialAds);
}
void AdsManager::onInterstitialClicked() {
    clicked(kTypeInterstitialAds);
}
void AdsManager::onInterstitialExpanded() {
    expanded(kTypeInterstitialAds);
}
void AdsManager::onInterstitialCollapsed() {
    collapsed(kTypeInterstitialAds);
}
void AdsManager::onCrosspromoLoaded() {
    loaded(kTypeCrosspromoAds);
}
void AdsManager::onCrosspromoFailed(const std::string& error) {
    loadFailed(error, kTypeCrosspromoAds);
}
void AdsManager::onCrosspromoClicked() {
    clicked(kTypeCrosspromoAds);
}
void AdsManager::onCrosspromoExpanded() {
    expanded(kTypeCrosspromoAds);
}
void AdsManager::onCrosspromoCollapsed() {
    collapsed(kTypeCrosspromoAds);
}
void AdsManager::onRewardedLoaded() {
    loaded(kTypeRewardedAds);
}
void AdsManager::onRewardedFailed(const std::string& error) {
    loadFailed(error, kTypeRewardedAds);
}
void AdsManager::onRewardedClicked() {
    clicked(kTypeRewardedAds);
}
void AdsManager::onRewardedExpanded() {
    expanded(kTypeRewardedAds);
}
// Does not touch the full-screen count: a rewarded ad counts as showing until onRewardedCollapsed,
// whether or not a reward came first.
void AdsManager::onRewarded(const std::string& item, int amount, bool completed) {
    if (_delegate) _delegate->onAdsRewarded(item, amount, completed);
}
void AdsManager::onRewardedCollapsed() {
    collapsed(kTypeRewardedAds);
}
