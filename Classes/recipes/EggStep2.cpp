/*
 * Runs the pan step as a chain in which each stage unlocks the next: the bottle is enabled once it
 * has slid in, its drop arms the tilt, the tilt schedules the oil, the last oil frame enables the
 * stove, and the stove enables the egg. Drops arrive through touchMoved and the cracking tap
 * through touchBegan, told apart by tag and by m_eggPlaced. The hand shows the next move along the
 * way. The fry sound's id is static because the sound plays on into the frying step, which stops
 * it through stopFireSound.
 */
#include "recipes/EggStep2.h"

#include "app/AudioUtil.h"
#include "app/PictureKit.h"
#include "app/SceneWith.h"
#include "app/WBVisibleFit.h"
#include "engine/actions/CallBack.h"
#include "engine/actions/Delay.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/events/Acceleration.h"
#include "engine/render/FrameAnimate.h"
#include "engine/render/FrameAnimation.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "recipes/EggStep1.h"
#include "recipes/EggStep3.h"
#include "recipes/StepKit.h"
#include "recipes/TiltPour.h"
#include "widgets/WBMoveSprite.h"

using engine::Vec2;
using visibleFit::WBVisibleFit;

int EggStep2::fire_Sound = -1;

// The id goes back to -1 after a stop, so a second call does nothing and a stale id is not used
// again.
void EggStep2::stopFireSound() {
    if (fire_Sound != -1) AudioUtil::getInstance()->stopEffectBySoundId(static_cast<unsigned>(fire_Sound));
    fire_Sound = -1;
}

// Null when the first picture cannot be loaded. Without the animation the flame stays on that
// picture; with it, one flicker round takes 3 x 0.15 = 0.45 s.
engine::Sprite* EggStep2::addFlame(engine::Node* parent, bool visible) {
    engine::Sprite* fire = PictureKit::picture(parent, "eggs/step2/fire1.png", 404, 269, 2);
    if (!fire) return nullptr;
    fire->setVisible(visible);
    if (engine::FrameAnimation* frames = engine::FrameAnimation::createWithFiles(
            {"eggs/step2/fire1.png", "eggs/step2/fire2.png", "eggs/step2/fire3.png"}, 0.15f))
        fire->runAction(engine::RepeatForever::create(engine::FrameAnimate::create(frames)));
    return fire;
}

engine::Scene* EggStep2::createScene() {
    return sceneWith<EggStep2>();
}

bool EggStep2::init() {
    if (!StepLayer::init("")) return false;
    PictureKit::picture(this, "eggs/step1/bg1.jpg", 480, 320, 1);
    PictureKit::picture(this, "eggs/step1/pan.png", 404, 269, 2);

    m_stoveButton = engine::ui::Button::create("eggs/step2/btn_off.png", "eggs/step2/btn_on.png");
    if (m_stoveButton) {
        m_stoveButton->setName("stove_button");
        WBVisibleFit::setPosition(m_stoveButton, 610, 145);
        m_stoveButton->setTouchEnabled(true);
        m_stoveButton->setTouchCallback(
            [this](engine::Ref* sender, engine::ui::TouchPhase type) { onBtnClicked(sender, type); });
        // Stays off until pourOil has shown its last frame, so the flame cannot be lit under a dry
        // pan.
        m_stoveButton->setEnabled(false);
        addChild(m_stoveButton, 4);
    }

    engine::Sprite* mould =
        PictureKit::picture(this, EggStep1::chosenPicture(EggStep1::kMouldPattern), 395.5f, 400, 4);
    if (mould) {
        mould->setName("mould");
        // Taken once the mould is placed; touchMoved compares the dragged items' positions with
        // this box.
        m_mouldRect = mould->getBoundingBox();
    }

    m_bottle = StepKit::dragPicture(this, "eggs/step2/bottle3.png", 1825, 476, 5, kBottleTag, this);
    m_egg = StepKit::dragPicture(this, "eggs/step2/egg3.png", 1838, 161.5f, 5, kEggTag, this);
    if (m_bottle) {
        m_bottle->setName("bottle");
        m_bottle->setEnable(false);
    }
    if (m_egg) {
        m_egg->setName("egg");
        m_egg->setEnable(false);
        m_egg->setScale(0.6f);
    }

    m_hand = PictureKit::picture(this, "home/hand.png", 825, 476, 20);
    if (m_hand) {
        m_hand->setAnchorPoint(Vec2(0.67f, 1));
        m_hand->setVisible(false);
    }
    m_tiltHint = PictureKit::picture(this, "home/turn.png", 480, 320, 15);
    if (m_tiltHint) m_tiltHint->setVisible(false);

    const Vec2 slide(-StepKit::kSlideDistance, 0);
    StepKit::slide(m_egg, slide, 0.8f);
    // Both slides last 0.8 s, so the bottle's callback serves for the egg too: showHand then saves
    // the resting places of both and not their starts off the screen.
    StepKit::slide(m_bottle, slide, 0.8f, [this] { showHand(); });

    m_fire = addFlame(this, false);
    return true;
}

void EggStep2::onYesClickd(engine::Ref* dialog) {
    const engine::Node* node = dynamic_cast<engine::Node*>(dialog);
    // The cast gives null for a dialog that is no node; dialogs with other tags leave the sound
    // playing.
    if (node && node->getTag() == kStartOverTag) stopFireSound();
    StepLayer::onYesClickd(dialog);
}

// Only the bottle is enabled here. The egg has its place saved but waits for the stove.
void EggStep2::showHand() {
    if (m_egg) m_egg->savePosition();
    if (m_bottle) {
        m_bottle->savePosition();
        m_bottle->setEnable(true);
    }
    if (!m_hand) return;
    WBVisibleFit::setPosition(m_hand, 825, 476);
    m_hand->setVisible(true);
    m_hand->runAction(engine::Sequence::create(engine::MoveTo::create(0.8f, StepKit::placed(395.5f, 400)),
                                               engine::CallBack::create([this] { parkHandAtStove(); })));
}

// Hidden but already in place and turned, so pourOil only has to make it visible to point at the
// stove.
void EggStep2::parkHandAtStove() {
    m_hand->setRotation(180);
    WBVisibleFit::setPosition(m_hand, 610, 145);
    m_hand->setVisible(false);
}

void EggStep2::hideHand() {
    m_hand->setVisible(false);
}

// The item's own position counts, not the finger's. It is made inert before the drop is handled,
// and dropEgg then enables the egg again for the crack.
void EggStep2::touchMoved(wbSprite::MoveSprite* sprite, int tag) {
    if (!m_mouldRect.containsPoint(sprite->getPosition())) return;
    StepKit::setInert(sprite);
    if (tag == kEggTag)
        dropEgg();
    else if (tag == kBottleTag)
        dropBottle();
}

// The flag keeps a later move event from placing the egg twice, and it tells touchBegan that a
// touch now means a crack. The egg grows from 0.6 to its full size here.
void EggStep2::dropEgg() {
    if (m_eggPlaced) return;
    m_egg->setScale(1.0f);
    WBVisibleFit::setPosition(m_egg, 403.5f, 399.5f);
    m_eggPlaced = true;
    // It takes taps from now on, for the crack; it no longer moves.
    m_egg->setEnable(true);
}

void EggStep2::dropBottle() {
    WBVisibleFit::setPosition(m_bottle, 564.5f, 460.5f);
    StepKit::runTurnTip(m_tiltHint);
    TiltPour::arm(m_bottle, [this](engine::Acceleration* reading, engine::Event* event) {
        didAcceleration(reading, event);
    });
}

// Readings are ignored until TiltPour::turn accepts one. That one stands the bottle upright,
// starts the oil and disarms the bottle, so the pouring is scheduled once.
void EggStep2::didAcceleration(engine::Acceleration* reading, engine::Event*) {
    if (!reading || !m_bottle) return;
    if (!TiltPour::turn(m_bottle, reading->x)) return;
    if (m_tiltHint && m_tiltHint->isVisible()) m_tiltHint->setVisible(false);
    m_bottle->setRotation(0);
    m_bottle->setTexture("eggs/step2/bottle1.png");
    schedule([this](float dt) { pourOil(dt); }, kOilKey, kOilInterval);
    TiltPour::disarm(m_bottle);
}

// The first call creates the oil picture and returns; calls two to five swap in oil2 to oil5. The
// fifth unschedules the timer, about 4 x 0.7 = 2.8 s after the first.
void EggStep2::pourOil(float) {
    ++m_oilCount;
    if (m_oilCount == 1) {
        AudioUtil::getInstance()->playEffect("add water.mp3", false);
        PictureKit::show(m_bottle, "eggs/step2/bottle2.png");
        m_oil = PictureKit::picture(this, "eggs/step2/oil1.png", 395.5f, 400, 3);
        return;
    }
    PictureKit::show(m_oil, PictureKit::numbered("eggs/step2/oil%d.png", m_oilCount));
    if (m_oilCount < kOilFrames) return;
    unschedule(kOilKey);
    PictureKit::show(m_bottle, "eggs/step2/bottle3.png");
    StepKit::slide(m_bottle, {StepKit::kSlideDistance, 0}, 0.7f);
    if (m_stoveButton) m_stoveButton->setEnabled(true);
    if (m_hand) m_hand->setVisible(true);
}

void EggStep2::onBtnClicked(engine::Ref*, engine::ui::TouchPhase type) {
    if (type != engine::ui::TouchPhase::ENDED) return;
    // Never two loops at once: a sound still remembered is stopped first.
    stopFireSound();
    fire_Sound = static_cast<int>(AudioUtil::getInstance()->playEffect(kFrySound, true));
    if (m_stoveButton) {
        // Disabled against a second press, and highlighted so that it goes on looking switched on.
        m_stoveButton->setEnabled(false);
        m_stoveButton->setHighlighted(true);
    }
    if (m_fire) m_fire->setVisible(true);
    if (m_egg) m_egg->setEnable(true);
    StepKit::particle(this, "plist/fry.plist", 395.5f, 400, 3);
    if (!m_hand) return;
    // The hand was left upside down at the stove; it is turned back before it shows the egg's way
    // to the mould.
    m_hand->stopAllActions();
    m_hand->setRotation(0);
    WBVisibleFit::setPosition(m_hand, 838, 161.5f);
    m_hand->setVisible(true);
    m_hand->runAction(engine::Sequence::create(engine::MoveTo::create(0.8f, StepKit::placed(395.5f, 400)),
                                               engine::CallBack::create([this] { hideHand(); })));
}

// Before the egg is placed, a touch on it is just the start of a drag and is ignored here.
// Disabling the egg first keeps a second tap from cracking it again. The shell waits 0.7 s and
// moves for 0.7 s, so the next step comes after 1.4 s.
void EggStep2::touchBegan(wbSprite::MoveSprite* sprite, int tag) {
    if (tag != kEggTag || !m_eggPlaced) return;
    AudioUtil::getInstance()->playEffect("crack egg.mp3", false);
    sprite->setEnable(false);
    sprite->setTexture("eggs/step2/egg1.png");
    WBVisibleFit::setPosition(sprite, 332, 396);
    if (engine::Sprite* half = engine::Sprite::create("eggs/step2/egg2.png")) {
        half->setPosition(188, 73);
        // As a child of the first half, the second one leaves with it in a single move.
        sprite->addChild(half);
    }
    PictureKit::picture(this, EggStep1::chosenPicture(kRawEggPattern), 395.5f, 400, 4);
    sprite->runAction(engine::Sequence::create(engine::Delay::create(0.7f),
                                               engine::MoveBy::create(0.7f, Vec2(StepKit::kSlideDistance, 0)),
                                               engine::CallBack::create([this] { jumpToNext(); })));
}

void EggStep2::jumpToNext() {
    engine::Scene* next = EggStep3::createScene();
    if (nextBuilt(next, "EggStep2")) engine::Director::instance().replaceScene(next);
}

void EggStep2::onNextClicked(engine::Ref* sender, engine::ui::TouchPhase type) {
    StepLayer::onNextClicked(sender, type);
    // Next only tries again when the frying step could not be shown.
    if (type == engine::ui::TouchPhase::ENDED && isNextPending()) jumpToNext();
}
