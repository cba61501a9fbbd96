/*
 * Builds the flour and sugar scene and runs it as a chain of callbacks: the bags' slide ends in
 * showHand, which makes them draggable, and touchMoved hands a bag to its drop method once it is
 * over the bowl. Flour and sugar follow separate timed paths that may overlap, and both meet in
 * isDone through the shared m_itemsAdded. From there the whisk is fetched, doNext makes it
 * draggable, and stir counts its moves until the batter is finished. The finished batter leaves
 * through the same onNextClicked that a tap on Next uses.
 */
#include "recipes/PancakeStep2.h"

#include <cstdio>

#include "app/ActionHelper.h"
#include "app/AudioUtil.h"
#include "app/PictureKit.h"
#include "app/SceneWith.h"
#include "app/WBVisibleFit.h"
#include "engine/actions/CallBack.h"
#include "engine/actions/Delay.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/events/Acceleration.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "recipes/MixingTool.h"
#include "recipes/PancakeStep3.h"
#include "recipes/StepKit.h"
#include "recipes/TiltPour.h"
#include "widgets/WBMoveSprite.h"

using engine::Vec2;
using visibleFit::WBVisibleFit;

engine::Scene* PancakeStep2::createScene() {
    return sceneWith<PancakeStep2>();
}

bool PancakeStep2::init() {
    if (!StepLayer::init("")) return false;
    PictureKit::picture(this, "pancake/0/bg.jpg", 480, 320, 1);
    PictureKit::picture(this, "pancake/0/table.png", 480, 159.5f, 1);
    PictureKit::picture(this, "pancake/0/tablecloth.png", 480, 178, 1);
    // The batter is at z 2, between the bowl's back at 1 and its front at 4, so whatever becomes
    // its child also appears inside the bowl.
    m_batter = PictureKit::picture(this, "pancake/0/batter1_bowl0.png", 482, 202, 2);
    // The drop box and the whisk's area are read from the placed bowl, so moving the picture moves
    // both along with it.
    if (engine::Sprite* bowl = PictureKit::picture(this, "pancake/0/bowl0.png", 486, 214, 1)) {
        bowl->setName("bowl");
        m_bowlPosition = bowl->getPosition();
        m_bowlRect = bowl->getBoundingBox();
        m_toolRect = MixingTool::whiskRect(m_bowlPosition.x, m_bowlPosition.y);
    }
    PictureKit::picture(this, "pancake/0/bowl0_1.png", 486, 214, 4);
    m_sugar = StepKit::dragPicture(this, "pancake/0/sugar0.png", -795, 351, 1, kSugarTag, this);
    m_flour = StepKit::dragPicture(this, "pancake/0/flour0.png", -881, 166, 1, kFlourTag, this);
    if (m_sugar) {
        m_sugar->setName("sugar");
        // Both bags stay locked while they slide in; showHand unlocks them.
        m_sugar->setEnable(false);
    }
    if (m_flour) {
        m_flour->setName("flour");
        m_flour->setEnable(false);
    }
    m_hand = PictureKit::picture(this, "home/hand.png", 205, 351, 20);
    if (m_hand) {
        m_hand->setAnchorPoint(Vec2(0.67f, 1));
        m_hand->setVisible(false);
    }
    m_turnTip = PictureKit::picture(this, "home/turn.png", 480, 320, 15);
    if (m_turnTip) m_turnTip->setVisible(false);

    StepKit::slide(m_sugar, {StepKit::kSlideDistance, 0}, 0.5f);
    // Both slides last 0.5 s, so the callback on the flour's slide serves for both bags.
    StepKit::slide(m_flour, {StepKit::kSlideDistance, 0}, 0.5f, [this] { showHand(); });
    return true;
}

void PancakeStep2::onExit() {
    m_input.on();
    StepLayer::onExit();
}

void PancakeStep2::showHand() {
    for (wbSprite::MoveSprite* bag : {m_sugar, m_flour}) {
        if (!bag) continue;
        // Saved only now that the slide is over, so the stored position is the bag's resting place
        // and not its start off screen.
        bag->savePosition();
        bag->setEnable(true);
    }
    if (!m_hand) return;
    m_hand->setVisible(true);
    ActionHelper::runMoveHideAction(m_hand, m_hand->getPosition(), m_bowlPosition, 0.8f);
}

// Serves the button and autoNextStep alike. The base handler sees every touch phase, but the scene
// changes only on ENDED, and stays as it is when the next one cannot be built.
void PancakeStep2::onNextClicked(engine::Ref* sender, engine::ui::TouchPhase type) {
    StepLayer::onNextClicked(sender, type);
    if (type != engine::ui::TouchPhase::ENDED) return;
    if (engine::Scene* next = PancakeStep3::createScene()) engine::Director::instance().replaceScene(next);
}

void PancakeStep2::touchBegan(wbSprite::MoveSprite* sprite, int tag) {
    if (tag == kWhiskTag) MixingTool::startSpin(sprite, m_tool);
}

void PancakeStep2::touchEnded(wbSprite::MoveSprite* sprite, int tag) {
    if (tag != kWhiskTag) return;
    AudioUtil::getInstance()->stopEffectBySoundId(m_stirSoundId);
    MixingTool::stopSpin(sprite, m_tool);
}

void PancakeStep2::touchMoved(wbSprite::MoveSprite* sprite, int tag) {
    if (tag == kWhiskTag) {
        stir();
        return;
    }
    // The test uses the bag's position, not its outline, so an overlapping edge is not enough.
    if (!m_bowlRect.containsPoint(sprite->getPosition())) return;
    if (m_hand) {
        m_hand->stopAllActions();
        m_hand->setVisible(false);
    }
    // Comes before the drop so that further moves of the same drag do not add the ingredient
    // twice.
    StepKit::setInert(sprite);
    if (tag == kFlourTag)
        dropFlour(sprite);
    else if (tag == kSugarTag)
        dropSugar(sprite);
}

// The flour counts at once, but isDone is asked only when it lands. Input stays off for the 0.4 s
// in between, and onFlourLanded must switch it on again.
void PancakeStep2::dropFlour(wbSprite::MoveSprite* bag) {
    AudioUtil::getInstance()->playEffect("add powder.mp3", false);
    ++m_itemsAdded;
    m_input.off();
    bag->setRotation(30);
    bag->setPosition(m_bowlPosition + Vec2(-180, 180));
    if (engine::ParticleSystem* dust = engine::ParticleSystem::create("plist/sugarParticle.plist")) {
        dust->setPosition(bag->getPosition() + Vec2(0, 25));
        addChild(dust, 300);
    }
    bag->runAction(engine::Sequence::create(engine::Delay::create(0.4f),
                                            engine::CallBack::create([this, bag] { onFlourLanded(bag); })));
}

void PancakeStep2::onFlourLanded(wbSprite::MoveSprite* bag) {
    bag->setTexture("pancake/0/flour_bowl.png");
    ActionHelper::hide(bag, ActionHelper::kLeft, nullptr);
    m_flour = nullptr;
    // The heap is a child of the batter, so its position is in the batter's own coordinates and
    // the first stir removes it with the other children.
    if (engine::Sprite* flour = engine::Sprite::create("pancake/0/flour1.png")) {
        flour->setPosition(225, 160);
        if (m_batter) m_batter->addChild(flour, 2);
    }
    isDone();
    AudioUtil::getInstance()->playEffect("add powder.mp3", false);
    m_input.on();
}

// Unlike the flour, the sugar is not counted here: the bag is parked beside the bowl and waits for
// a tilt, and onSugarPoured counts it.
void PancakeStep2::dropSugar(wbSprite::MoveSprite* bag) {
    WBVisibleFit::setPosition(bag, 658.5f, 388);
    StepKit::runTurnTip(m_turnTip);
    TiltPour::arm(
        bag, [this](engine::Acceleration* reading, engine::Event* event) { didAccelerate(reading, event); });
}

// Nothing happens until TiltPour accepts the reading as a turn. The handler is then disarmed
// before the timer starts, so later readings cannot restart the pouring.
void PancakeStep2::didAccelerate(engine::Acceleration* reading, engine::Event*) {
    if (!reading || !m_sugar) return;
    if (!TiltPour::turn(m_sugar, reading->x)) return;
    if (m_turnTip && m_turnTip->isVisible()) m_turnTip->setVisible(false);
    m_sugar->setRotation(0);
    TiltPour::disarm(m_sugar);
    schedule([this](float dt) { pourSuagr(dt); }, kPourKey, 0.5f);
    m_sugar->setTexture("pancake/0/sugar1.png");
}

// With m_sugarFrame starting at 1, the tick at 0.5 s shows sugar2 and the tick at 1.0 s shows
// sugar3 and ends the timer. Another 0.5 s later onSugarPoured runs, 1.5 s after the turn.
void PancakeStep2::pourSuagr(float) {
    ++m_sugarFrame;
    PictureKit::show(m_sugar, PictureKit::numbered("pancake/0/sugar%d.png", m_sugarFrame));
    AudioUtil::getInstance()->playEffect("add powder.mp3", false);
    if (m_sugarFrame < 3) return;
    unschedule(kPourKey);
    if (!m_sugar) return;
    m_sugar->runAction(engine::Sequence::create(engine::Delay::create(0.5f),
                                                engine::CallBack::create([this] { onSugarPoured(); })));
}

void PancakeStep2::onSugarPoured() {
    ++m_itemsAdded;
    // The bag sprite itself becomes the sugar heap inside the batter, so the position set next is
    // local to the batter.
    StepKit::moveInto(m_sugar, m_batter, 2);
    m_sugar->setPosition(210, 150);
    m_sugar->setTexture("pancake/0/sugar4.png");
    isDone();
}

void PancakeStep2::isDone() {
    // Flour is counted before it lands, so sugar finishing in that 0.4 s already makes two and
    // brings the whisk. The flag stops the landing flour from bringing a second one.
    if (m_itemsAdded != 2 || m_toolsOffered) return;
    m_toolsOffered = true;
    onChooseBack(MixingTool::kWhisk);
}

void PancakeStep2::onChooseBack(int tool) {
    engine::log("%d", tool);
    m_tool = tool;
    m_toolRect = MixingTool::rectFor(tool, m_toolRect);
    // doNext is the arrival callback, so the whisk cannot be dragged before then. Without a whisk
    // the step could not be finished, hence the Next button is offered instead.
    m_whisk = MixingTool::bringIn(this, tool, m_toolRect, 10, kWhiskTag, this, [this] { doNext(); });
    if (!m_whisk) {
        offerNextAtOnce("PancakeStep2", "no whisk");
        return;
    }
    m_whisk->setName("whisk");
    if (engine::Texture* texture = m_whisk->getTexture()) {
        engine::log("%u", texture->id());
        engine::log("%u", texture->id());
    }
}

void PancakeStep2::doNext() {
    m_whisk->setEnable(true);
    m_whisk->savePosition();
    if (engine::Texture* texture = m_whisk->getTexture()) engine::log("%u", texture->id());
}

// Runs on each move of the whisk. Move 1 shows batter2, then 120 / 120 + 2 gives batter3, 240
// gives batter4 and 360 gives batter5, which is kDoneFrame.
void PancakeStep2::stir() {
    ++m_stirMoves;
    MixingTool::stirSound(m_stirSoundId, m_stirMoves);
    if (m_stirMoves == 1) {
        // At z 3 the whisk is above the batter at 2 and behind the bowl's front at 4, so it seems
        // to stand in the bowl.
        reorderChild(m_whisk, 3);
        MixingTool::showStirring(m_whisk, m_tool);
        if (m_batter) {
            m_batter->removeAllChildren();
            // The sugar was a child of the batter and has just been removed with it, so the
            // pointer must not be kept.
            m_sugar = nullptr;
        }
        PictureKit::show(m_batter, "pancake/0/batter2_bowl0.png");
    }
    if (m_stirMoves % kStirsPerFrame != 0) return;
    const int frame = m_stirMoves / kStirsPerFrame + 2;
    PictureKit::show(m_batter, PictureKit::numbered("pancake/0/batter%d_bowl0.png", frame));
    if (frame != kDoneFrame) return;
    MixingTool::showDone(m_whisk, m_tool);
    // The step now moves on by itself; hiding Next keeps a tap from starting the change of scene
    // as well.
    if (m_nextButton) m_nextButton->setVisible(false);
    StepKit::setInert(m_whisk);
    AudioUtil::getInstance()->playEffect("applaud.mp3", false);
    StepKit::celebrate(this);
    // The slide out takes 0.5 s and the wait 1.5 s, so the next scene comes 2.0 s after the last
    // stir.
    m_whisk->runAction(engine::Sequence::create(
        engine::MoveBy::create(0.5f, Vec2(StepKit::kSlideDistance, 0)), engine::Delay::create(1.5f),
        engine::CallBack::create([this] { autoNextStep(); })));
}

void PancakeStep2::autoNextStep() {
    onNextClicked(nullptr, engine::ui::TouchPhase::ENDED);
}
