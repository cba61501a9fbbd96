/*
 * Builds a still picture of the result and, within the same init call, starts the applause, the
 * particles and a timed action. The timer and the next button both end in goToEggDecoration, which
 * replaces the running scene only after nextBuilt has accepted the new one.
 */
#include "recipes/EggStep4.h"

#include "app/AudioUtil.h"
#include "app/PictureKit.h"
#include "app/SceneWith.h"
#include "engine/actions/CallBack.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Sequence.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "recipes/EggDecoration.h"
#include "recipes/EggStep1.h"
#include "recipes/StepKit.h"

engine::Scene* EggStep4::createScene() {
    return sceneWith<EggStep4>();
}

bool EggStep4::init() {
    if (!StepLayer::init("")) return false;
    PictureKit::picture(this, "eggs/step1/bg1.jpg", 480, 320, 1);
    PictureKit::picture(this, "eggs/decor/plate.png", 481, 225, 1);
    PictureKit::picture(this, "eggs/step4/good job.png", 478, 562.5f, 1);
    // The egg sits at z 2 so that it is drawn over the plate and background at z 1.
    PictureKit::picture(this, EggStep1::chosenPicture(EggDecoration::kEggPattern), 486, 233.5f, 2);
    jumpToNext();
    return true;
}

void EggStep4::jumpToNext() {
    AudioUtil::getInstance()->playEffect("applaud.mp3", false);
    StepKit::celebrate(this);
    runAction(engine::Sequence::create(engine::Delay::create(kShowSeconds),
                                       engine::CallBack::create([this] { goToEggDecoration(); })));
}

void EggStep4::goToEggDecoration() {
    engine::Scene* next = EggDecoration::createScene();
    if (nextBuilt(next, "EggStep4")) engine::Director::instance().replaceScene(next);
}

void EggStep4::onNextClicked(engine::Ref* sender, engine::ui::TouchPhase type) {
    // A touch reports several phases; testing for ENDED below makes one tap one attempt.
    StepLayer::onNextClicked(sender, type);
    // Next only tries again when the decoration screen could not be shown.
    if (type == engine::ui::TouchPhase::ENDED && isNextPending()) goToEggDecoration();
}
