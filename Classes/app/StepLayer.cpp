/*
 * Carries a step from its overlay to the next screen or back home. The next button is wired once
 * the scene's transition has ended; a press disables it, and showNextNow brings it back when the
 * following screen fails or the step cannot be played. The back key opens a dialog that reports to
 * this layer, and a yes prepares the home scene, hands it to the ads loading screen and freezes
 * the step.
 */
#include "app/StepLayer.h"

#include "app/AudioUtil.h"
#include "app/Dialog.h"
#include "app/HomeScene.h"
#include "app/SceneHandover.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"

namespace {
// Actions, timers and listeners of the node and everything below it.
void holdStill(engine::Node* node) {
    node->pause();
    for (engine::Node* child : node->getChildren()) holdStill(child);
}
}  // namespace

bool StepLayer::init(const std::string&) {
    return BaseLayer::init(kOverlay);
}

void StepLayer::onEnterTransitionDidFinish() {
    // The base goes first because it wires the layout's buttons; the callback set afterwards is
    // the one that stays on next.
    BaseLayer::onEnterTransitionDidFinish();
    if (m_nextButton) {
        m_nextButton->setTouchCallback(
            [this](engine::Ref* sender, engine::ui::TouchPhase type) { onNextClicked(sender, type); });
    }
}

bool StepLayer::nextBuilt(const engine::Node* next, const char* screen) {
    // Written on success too, so a retry that works clears the flag left by an earlier failure.
    m_nextPending = next == nullptr;
    if (next) return true;
    engine::log("%s: the next screen could not be built", screen);
    showNextNow();
    return false;
}

void StepLayer::offerNextAtOnce(const char* screen, const char* why) {
    engine::log("%s: %s; next is offered at once", screen, why);
    showNextNow();
}

void StepLayer::showNextNow() {
    if (!m_nextButton) return;
    m_nextButton->setVisible(true);
    m_nextButton->setEnabled(true);
}

void StepLayer::onNextClicked(engine::Ref*, engine::ui::TouchPhase type) {
    if (type != engine::ui::TouchPhase::ENDED) return;
    AudioUtil::getInstance()->playEffect(kNextSound, false);
    if (m_nextButton) m_nextButton->setEnabled(false);
}

bool StepLayer::respond() {
    if (Dialog* dialog = Dialog::create(true, kStartOverText)) {
        dialog->setOnBtnClickListner(this);
        addChild(dialog, kDialogZOrder, kStartOverTag);
    }
    // Consumed even when the dialog could not be created; the step then simply carries on.
    return true;
}

void StepLayer::onYesClickd(engine::Ref* dialog) {
    const engine::Node* node = dynamic_cast<engine::Node*>(dialog);
    // A yes from a dialog with another tag is ignored, so a screen with further questions must
    // handle those in its own override.
    if (!node || node->getTag() != kStartOverTag) return;
    engine::Scene* home = HomeScene::createScene();
    // Home is built before the loading screen is asked for, so a failure leaves the step running
    // and playable.
    if (!home) {
        engine::log("StepLayer: the home screen could not be built");
        return;
    }
    SceneHandover::showBehindAdsLoading(goHomeTask(home));
    // The step stands still under the loading screen: a step that moves on by
    // itself would replace the scene, and the loading screen and the way home
    // with it.
    holdStill(this);
}

std::function<void()> StepLayer::goHomeTask(engine::Scene* home) {
    // Static and holding only the home scene: the task does not depend on the step, which the
    // scene change may destroy.
    return SceneHandover::replaceSceneTask(home);
}
