/*
 * Times the wait around a full-screen ad and decides when the layer may go. loadAd clears the
 * state and asks AdsManager for the ad; the delegate calls then record whether it failed, opened
 * or closed. The scheduled check weighs those flags against the elapsed time and either ends the
 * layer or leaves that to the closing of the ad. Ending goes through _taskDone, which queues
 * finishLoadingTask to run the static callback and remove the layer.
 */
#include "AdLoadingLayerBase.h"

#include "engine/actions/CallBack.h"
#include "engine/base/Platform.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "services/android/AdsManager.h"

namespace {
// Frame times add up in floating point: 180 frames of 1/60 s may fall a hair short of 3 s.
constexpr double kTimeTolerance = 1e-6;
}  // namespace

std::function<void()> AdLoadingLayerBase::loadingDoneCallback;
AdLoadingLayerBase* AdLoadingLayerBase::s_currentInstance = nullptr;

AdLoadingLayerBase::~AdLoadingLayerBase() {
    AdsManager* ads = AdsManager::getInstance();
    // Another layer may have become the delegate in its own loadAd, so only this layer's own
    // registration is cleared.
    if (ads->_delegate == this) ads->_delegate = nullptr;
    // A layer no longer in use leaves the callback alone: it belongs to the one that replaced it.
    if (s_currentInstance == this) {
        s_currentInstance = nullptr;
        loadingDoneCallback = nullptr;
    }
}

bool AdLoadingLayerBase::init() {
    Layer::init();
    _loadingMinTime = 0;
    _loadingMaxTime = 5.0f;
    _startTime = engine::platform::monotonicSeconds();
    s_currentInstance = this;
    ensureTouchListener();
    return true;
}

void AdLoadingLayerBase::ensureTouchListener() {
    // Called from both init and onEnter; the check keeps a second listener from being added, while
    // a pointer reset to null on exit leads to a new one.
    if (_touchListener) return;
    _touchListener = engine::EventListenerTouchOneByOne::create();
    _touchListener->setSwallowTouches(true);
    _touchListener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    engine::EventDispatcher::instance().addListener(_touchListener, this);
}

void AdLoadingLayerBase::onEnter() {
    AdsManager::getInstance()->setVisiable(kTypeBannerAds, false);
    ensureTouchListener();
    Layer::onEnter();
    if (!isScheduled(kTimeCheckKey)) schedule([this](float dt) { _timeCheckSchedule(dt); }, kTimeCheckKey, 0);
    s_currentInstance = this;
}

void AdLoadingLayerBase::onExit() {
    Layer::onExit();
    unschedule(kTimeCheckKey);
    // A task that has not run by the time the layer leaves the stage is dropped here.
    loadingDoneCallback = nullptr;
    AdsManager::getInstance()->setVisiable(kTypeBannerAds, true);
}

void AdLoadingLayerBase::loadAd(bool crossPromotion) {
    _showOnLoad = _isAdShowing = _finishOnClose = _adResolved = false;
    // A restart while the end is pending keeps the layer: the new wait decides when it ends.
    if (_finishing) {
        // Without this the queued finish would still run and remove the layer in the middle of the
        // new wait.
        stopActionByTag(kFinishActionTag);
        _finishing = false;
    }
    _startTime = engine::platform::monotonicSeconds();
    AdsManager* ads = AdsManager::getInstance();
    ads->_delegate = this;
    // Off stage the flags, start time and delegate are already renewed, but no ad is requested and
    // _adType keeps its old value.
    if (!isRunning()) return;
    _adType = crossPromotion ? kTypeCrosspromoAds : kTypeInterstitialAds;
    if (!isScheduled(kTimeCheckKey)) schedule([this](float dt) { _timeCheckSchedule(dt); }, kTimeCheckKey, 0);
    if (!ads->showAds(_adType)) _showOnLoad = true;
}

void AdLoadingLayerBase::_timeCheckSchedule(float) {
    if (_finishing) return;
    const double elapsed = engine::platform::monotonicSeconds() - _startTime + kTimeTolerance;
    // With a minimum of 3 s and a maximum of 5 s, an ad that fails at 1 s ends the layer at 3 s,
    // and one that never answers ends it at 5 s. An ad opened at 1 s and still open at 3 s sets
    // _finishOnClose, so the layer stays until it closes.
    if (elapsed >= _loadingMinTime && _adResolved)
        _adLoadInTime();
    else if (elapsed >= _loadingMaxTime)
        _adLoadTimeOut();
}

void AdLoadingLayerBase::_adLoadInTime() {
    if (_isAdShowing)
        _finishOnClose = true;
    else
        _taskDone();
}

void AdLoadingLayerBase::_adLoadTimeOut() {
    if (_isAdShowing)
        _finishOnClose = true;
    else
        _taskDone();
}

void AdLoadingLayerBase::_taskDone() {
    if (_finishing) return;
    _finishing = true;
    unschedule(kTimeCheckKey);
    // Ending as an action defers the removal, so the layer is not torn down inside the time check
    // or ad report that led here. The tag lets loadAd cancel it.
    engine::Action* finish = engine::CallBack::create([this] { finishLoadingTask(); });
    finish->setTag(kFinishActionTag);
    runAction(finish);
}

void AdLoadingLayerBase::finishLoadingTask() {
    std::function<void()> done = std::move(loadingDoneCallback);
    loadingDoneCallback = nullptr;
    retain();  // the task may change the scene; this layer stays alive until it has left
    if (done) done();
    removeFromParent();
    autorelease();
}

void AdLoadingLayerBase::onAdsLoaded(ADS_TYPE type) {
    if (type == _adType && _showOnLoad) AdsManager::getInstance()->showAds(_adType);
}

void AdLoadingLayerBase::onAdsLoadFailed(std::string, ADS_TYPE type) {
    // A failure only marks the request as answered; the minimum time still has to pass.
    if (type == _adType) _adResolved = true;
}

void AdLoadingLayerBase::onAdsExpanded(ADS_TYPE type) {
    if (type != _adType) return;
    _adResolved = true;
    _isAdShowing = true;
}

void AdLoadingLayerBase::onAdsCollapsed(ADS_TYPE type) {
    if (type == _adType) {
        if (_finishOnClose) {
            _taskDone();
            return;
        }
        _isAdShowing = false;
    }
    // Checks at once instead of waiting for the next scheduled call; the argument is ignored, so 0
    // will do.
    _timeCheckSchedule(0);
}
