/*
 * Runs the title screen from its layout to its exits. init adds the privacy button to what the
 * layout brings, and onEnter starts a delayed chain in which the intro animation hands over to the
 * looping standby on its last frame. Widget taps arrive in touchEnd and are told apart by name.
 * The back key opens a dialog that has this layer as its listener, so a yes comes back through
 * onYesClickd.
 */
#include "app/HomeScene.h"

#include "app/AudioUtil.h"
#include "app/Dialog.h"
#include "app/SceneHandover.h"
#include "app/SceneWith.h"
#include "engine/actions/CallBack.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/base/Platform.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Application.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Timeline.h"
#include "recipes/PancakeStep1.h"
#include "services/Analytics.h"
#include "services/QLMInternalLibManager.h"
#include "services/android/AdsManager.h"

namespace ui = engine::ui;

engine::Scene* HomeScene::createScene() {
    return sceneWith<HomeScene>();
}

bool HomeScene::init() {
    if (!BaseLayer::init(kLayout)) return false;
    AdsManager::getInstance()->removeAds(kTypeBannerAds);
    // A missing picture costs only this button; init still succeeds.
    if (ui::Button* privacy = ui::Button::create(kPrivacyPicture)) {
        // With the anchor in the middle, a 60 by 40 button in a layer 640 high goes to (45, 605),
        // which leaves 15 free at the left and at the top.
        const engine::Size size = privacy->getContentSize();
        privacy->setPosition(size.width / 2 + kPrivacyMargin,
                             getContentSize().height - kPrivacyMargin - size.height / 2);
        privacy->setTouchEnabled(true);
        privacy->setTouchCallback(
            [this](engine::Ref* sender, ui::TouchPhase type) { openPrivacyPolicy(sender, type); });
        addChild(privacy, kPrivacyZOrder);
    }
    return true;
}

void HomeScene::onEnter() {
    BaseLayer::onEnter();
    runAction(engine::Sequence::create(engine::Delay::create(kIntroDelay),
                                       engine::CallBack::create([this] { playHomeIntro(); })));
}

void HomeScene::onExit() {
    BaseLayer::onExit();
}

void HomeScene::openPrivacyPolicy(engine::Ref*, ui::TouchPhase type) {
    if (type != ui::TouchPhase::ENDED) return;
    engine::Application* app = engine::Application::instance();
    if (!app || !app->openURL(kPrivacyPolicyUrl))
        engine::log("HomeScene: the privacy policy page did not open");
}

void HomeScene::playHomeIntro() {
    if (!m_timeline) return;
    m_timeline->play("in", false);
    m_timeline->setLastFrameCallback([this] { playStandby(); });
}

void HomeScene::playStandby() {
    // Standby loops, so a callback left in place would restart it at the end of each round. The
    // timeline needs no null check here, because playHomeIntro made one before setting this
    // callback.
    m_timeline->clearLastFrameCallback();
    m_timeline->play("standby", true);
}

void HomeScene::touchEnd(ui::Widget* widget) {
    const std::string& name = widget->getName();
    if (name == "btn_play") {
        m_touchLocked = true;
        // Built before the loading screen goes up, so a failure leaves home on show. The lock
        // taken above is then given back; on success it stays set, as home is about to be
        // replaced.
        engine::Scene* firstStep = PancakeStep1::createScene();
        AdsManager::getInstance()->showAds(kTypeBannerAds);
        if (firstStep) {
            SceneHandover::showBehindAdsLoading(enterFirstRecipe(firstStep));
        } else {
            engine::log("HomeScene: the first pancake step could not be built");
            m_touchLocked = false;
        }
    } else if (name == "btn_more") {
        QLMInternalLibManager::getInstance()->showMoreGames();
    }
    // Reached whatever the widget's name, so input is switched on again after unknown buttons and
    // failed starts too.
    runAction(engine::CallBack::create([this] { reenableInput(); }));
}

std::function<void()> HomeScene::enterFirstRecipe(engine::Scene* firstStep) {
    return SceneHandover::replaceSceneTask(firstStep,
                                           [] { AudioUtil::getInstance()->playEffect(kStartSound, false); });
}

void HomeScene::reenableInput() {
    engine::EventDispatcher::instance().setEnabled(true);
}

bool HomeScene::respond() {
    if (Dialog* dialog = Dialog::create(true, kExitText)) {
        dialog->setOnBtnClickListner(this);
        addChild(dialog, kDialogZOrder);
    }
    // True even when the dialog could not be built, so the back press still counts as handled.
    return true;
}

void HomeScene::onYesClickd(engine::Ref*) {
    // The session is closed first because exitProcess ends the program, and nothing placed after
    // it would run.
    Analytics::getInstance()->endSession();
    engine::Director::instance().end();
    engine::platform::exitProcess(0);
}
