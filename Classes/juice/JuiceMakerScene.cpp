/*
 * Hosts one step layer and gives it next and back buttons that slide in, click sounds and a
 * handler for the back key. The handler asks before starting over, and a yes builds a new home
 * scene and hands it over for the switch.
 */
#include "juice/JuiceMakerScene.h"

#include "app/ActionHelper.h"
#include "app/AudioUtil.h"
#include "app/BaseStepLayer.h"
#include "app/HomeScene.h"
#include "app/KeyBackEvent.h"
#include "app/MyDialog.h"
#include "app/SceneHandover.h"
#include "app/VNVisibleRect.h"
#include "engine/base/Log.h"
#include "widgets/MyButton.h"

JuiceMakerScene* JuiceMakerScene::create(BaseStepLayer* layer) {
    JuiceMakerScene* scene =
        engine::createObject<JuiceMakerScene>([](JuiceMakerScene* s) { return s->init(); });
    // A null layer still gives a scene, just without a step in it.
    if (scene && layer) scene->addChild(layer);
    return scene;
}

void JuiceMakerScene::initButton() {
    m_nextBtnImage = kNextPicture;
    m_preBtnImage = kPrePicture;
    m_nextBtnPos = namespaceVN::VNVisibleRect::getRealPoint(900, 320, false, false, false, true);
    m_preBtnPos = namespaceVN::VNVisibleRect::getRealPoint(60, 320, false, false, true, false);
}

void JuiceMakerScene::showNextButton(bool show) {
    // Only showing is animated; hiding, or a button not yet made, goes straight to the base.
    if (show && m_nextButton) ActionHelper::show(m_nextButton, m_nextBtnPos, ActionHelper::kRight, nullptr);
    BaseScene::showNextButton(show);
}

void JuiceMakerScene::showPreButton(bool show) {
    if (show && m_preButton) ActionHelper::show(m_preButton, m_preBtnPos, ActionHelper::kLeft, nullptr);
    BaseScene::showPreButton(show);
}

void JuiceMakerScene::nextClick(EventSprite* sprite, int tag, engine::Touch* touch) {
    BaseScene::nextClick(sprite, tag, touch);
    AudioUtil::getInstance()->playEffect(kNextSound, false);
}

void JuiceMakerScene::preClick(EventSprite* sprite, int tag, engine::Touch* touch) {
    BaseScene::preClick(sprite, tag, touch);
    AudioUtil::getInstance()->playEffect(kPreSound, false);
}

void JuiceMakerScene::onEnterTransitionDidFinish() {
    BaseScene::onEnterTransitionDidFinish();
    // The scene itself is the key for removal. The handler captures this, so it must be removed
    // before the scene goes away.
    KeyBackEvent::getInstance()->addBackEvent([this] { return onBack(); }, this);
}

void JuiceMakerScene::onExitTransitionDidStart() {
    KeyBackEvent::getInstance()->removeEvent(this);
    BaseScene::onExitTransitionDidStart();
}

bool JuiceMakerScene::onBack() {
    // The handler is live only while this scene is on stage, so the dialog
    // goes on this scene, above the step.
    if (MyDialog* dialog = MyDialog::create(kStartOverText, kYesPicture, kNoPicture)) {
        // The callback captures nothing and so does not depend on this scene; button 0 starts
        // over, and other buttons do nothing here.
        dialog->m_callback = [](MyDialog*, int, int button) {
            if (button == 0) startOver();
        };
        addChild(dialog);
    }
    return true;
}

void JuiceMakerScene::startOver() {
    // Home is built first, so a failure leaves the current step on screen.
    engine::Scene* home = HomeScene::createScene();
    if (!home) {
        engine::log("JuiceMakerScene: the home screen could not be built");
        return;
    }
    SceneHandover::showBehindAdsLoading(SceneHandover::replaceSceneTask(home));
}
