/*
 * Times the frying and judges the lift. init starts a short slide whose end calls showTimer, and
 * the bar's arrival calls timeChage, which starts two clocks: the face's action sequence for the
 * three stages and a scheduled callback for the browning pictures. The spatula is armed after the
 * first stage, and touchMoved ends the run when it reaches the egg. m_inTime then decides between
 * offering next and going back to the pan step. The fry sound belongs to EggStep2 and is stopped
 * through it on each of these ways out.
 */
#include "recipes/EggStep3.h"

#include "app/PictureKit.h"
#include "app/SceneWith.h"
#include "engine/actions/CallBack.h"
#include "engine/actions/Delay.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/Sequence.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "recipes/EggStep1.h"
#include "recipes/EggStep2.h"
#include "recipes/EggStep4.h"
#include "recipes/StepKit.h"
#include "widgets/WBMoveSprite.h"

using engine::Vec2;

engine::Scene* EggStep3::createScene() {
    return sceneWith<EggStep3>();
}

bool EggStep3::init() {
    if (!StepLayer::init("")) return false;
    PictureKit::picture(this, "eggs/step1/bg1.jpg", 480, 320, 1);

    // An invisible node that serves as a clock: the end of its slide calls showTimer, and after a
    // burnt egg jumpBack. Without it the timer would not start, so init fails.
    m_timerNode = engine::Sprite::create("home/transparent.png");
    if (!m_timerNode) return false;
    m_timerNode->setContentSize(engine::Director::instance().getWindowSize());
    m_timerNode->setAnchorPoint(Vec2(0, 0));
    m_timerNode->setPosition(0, 0);
    addChild(m_timerNode, 2);

    PictureKit::picture(this, "eggs/step1/pan.png", 404, 269, 2);
    PictureKit::picture(this, "eggs/step2/btn_on.png", 610, 145, 3);
    PictureKit::picture(this, EggStep1::chosenPicture(EggStep1::kMouldPattern), 395.5f, 400, 4);
    m_egg = PictureKit::picture(this, EggStep1::chosenPicture(EggStep2::kRawEggPattern), 395.5f, 400, 10);
    // showTimer and touchMoved use the egg without a test, so the step is not built without it.
    if (!m_egg) return false;
    m_egg->setName("egg");

    EggStep2::addFlame(this, true);
    PictureKit::picture(this, "eggs/step2/oil5.png", 395.5f, 400, 3);
    StepKit::particle(this, "plist/fry.plist", 395.5f, 400, 3);

    StepKit::slide(m_timerNode, {kTimerShift, 0}, 0.5f, [this] { showTimer(); });

    const engine::Size visible = engine::Director::instance().getVisibleSize();
    const engine::Rect limit(200, 0, visible.width - 200, visible.height);
    m_spatula =
        StepKit::dragPicture(this, "eggs/step3/spatula.png", 1700, 350, 10, kSpatulaTag, this, &limit);
    if (m_spatula) {
        m_spatula->setName("spatula");
        m_spatula->setAnchorPoint(Vec2(0.247f, 0.67f));
        m_spatula->setEnable(false);
    }
    return true;
}

// The egg's box is stored here, well before the spatula can be moved, and stays fixed while the
// pictures change. Both bar pictures travel from x -420 to 80.
void EggStep3::showTimer() {
    m_eggRect = m_egg->getBoundingBox();
    engine::Sprite* back = PictureKit::picture(this, "eggs/step3/progress bar1.png", -420, 343.5f, 2);
    engine::Sprite* bar = PictureKit::picture(this, "eggs/step3/progress bar.png", -420, 343.5f, 3);
    if (bar) {
        bar->setName("progress_bar");
        m_face = engine::Sprite::create("eggs/step3/face0.png");
        if (m_face) {
            m_face->setName("face");
            m_face->setPosition(23, 20);
            bar->addChild(m_face, 1);
        }
    }
    if (!m_face) {
        // The face's climb keeps the frying's time: without its picture or the
        // bar a hidden stand-in keeps it, so the spatula still comes.
        m_face = engine::Sprite::create();
        m_face->setVisible(false);
        addChild(m_face);
    }
    const Vec2 slide(500, 0);
    StepKit::slide(back, slide, 0.5f);
    if (bar)
        StepKit::slide(bar, slide, 0.5f, [this] { timeChage(); });
    else  // the timer starts when the bar would have arrived
        runAction(engine::Sequence::create(engine::Delay::create(0.5f),
                                           engine::CallBack::create([this] { timeChage(); })));
}

// One sequence drives the whole timer: firstChange at 4 s, secondChange at 8 s, timeOver at 12 s,
// with the face 3 x 93 = 279 higher at the end. Stopping the face's actions therefore stops the
// timer.
void EggStep3::timeChage() {
    PictureKit::show(m_egg, EggStep1::chosenPicture("eggs/step3/%s2.png"));
    if (m_face) {
        const Vec2 climb(0, kFaceClimb);
        m_face->runAction(engine::Sequence::create(
            engine::MoveBy::create(kStageSeconds, climb), engine::CallBack::create([this] { firstChange(); }),
            engine::MoveBy::create(kStageSeconds, climb),
            engine::CallBack::create([this] { secondChange(); }),
            engine::MoveBy::create(kStageSeconds, climb), engine::CallBack::create([this] { timeOver(); })));
    }
    schedule([this](float dt) { eggChange(dt); }, kStageKey, kStageInterval);
}

void EggStep3::eggChange(float) {
    ++m_cookStage;
    PictureKit::show(m_egg, EggStep1::chosenPicture(kStagePattern, m_cookStage));
    if (m_cookStage >= kLastStage) unschedule(kStageKey);
}

void EggStep3::firstChange() {
    PictureKit::show(m_face, "eggs/step3/face1.png");
    StepKit::slide(m_spatula, {-StepKit::kSlideDistance, 0}, 0.5f, [this] { armSpatula(); });
}

// Runs when the slide has ended, at about 4.5 s, which leaves some 3.5 s for a good lift. The
// saved place is the resting one.
void EggStep3::armSpatula() {
    m_spatula->setEnable(true);
    m_spatula->savePosition();
}

// The spatula stays usable, so a burnt egg can still be lifted, and must be to leave for the pan
// step.
void EggStep3::secondChange() {
    m_inTime = false;
    PictureKit::show(m_face, "eggs/step3/face2.png");
    PictureKit::show(m_egg, EggStep1::chosenPicture("eggs/step3/%s6.png"));
}

void EggStep3::timeOver() {}

void EggStep3::touchMoved(wbSprite::MoveSprite* sprite, int tag) {
    if (tag != kSpatulaTag || !m_egg->getParent()) return;
    // The spatula's position goes through world space into the space of the egg's parent, where
    // m_eggRect was measured.
    const Vec2 world = sprite->getParent()->convertToWorldSpace(sprite->getPosition());
    if (!m_eggRect.containsPoint(m_egg->getParent()->convertToNodeSpace(world))) return;
    StepKit::setInert(sprite);
    // Ends the timer, so an egg lifted at 7.9 s cannot burn on the spatula at 8 s.
    if (m_face) m_face->stopAllActions();
    StepKit::moveInto(m_egg, sprite, 1);
    // The egg is now the spatula's child and this position is relative to it; sliding the spatula
    // out carries the egg along.
    m_egg->setPosition(90, 190);
    StepKit::slide(sprite, {StepKit::kSlideDistance, 0}, 0.5f);
    if (m_inTime) {
        showNextBtn();
        return;
    }
    // Silenced at once, since the egg starts over at a pan whose stove is off again. In the good
    // case the sound plays on until next is pressed.
    EggStep2::stopFireSound();
    StepKit::slide(m_timerNode, {-kTimerShift, 0}, 0.5f, [this] { jumpBack(); });
}

void EggStep3::jumpBack() {
    if (engine::Scene* pan = EggStep2::createScene()) engine::Director::instance().replaceScene(pan);
}

void EggStep3::onYesClickd(engine::Ref* dialog) {
    const engine::Node* node = dynamic_cast<engine::Node*>(dialog);
    if (node && node->getTag() == kStartOverTag) EggStep2::stopFireSound();
    StepLayer::onYesClickd(dialog);
}

void EggStep3::onNextClicked(engine::Ref* sender, engine::ui::TouchPhase type) {
    StepLayer::onNextClicked(sender, type);
    if (type != engine::ui::TouchPhase::ENDED) return;
    // Stopped before the result step is built, so the pan is quiet even when that step cannot be
    // shown.
    EggStep2::stopFireSound();
    engine::Scene* next = EggStep4::createScene();
    if (nextBuilt(next, "EggStep3")) engine::Director::instance().replaceScene(next);
}
