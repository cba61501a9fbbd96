/*
 * Runs the frying as a loop of rounds, one butter and one pancake each, in which the end of a
 * slide or a timer unlocks the next thing to drag. A round goes from butter to melting, ladling,
 * flipping and carrying to the plate, then starts over until the batter level reaches its last
 * value. One sprite, m_ladle, plays ladle, turner and carrier in turn, and its tag tells
 * touchMoved which of them a drag means. m_buttersUsed and m_batterLevel carry the progress from
 * round to round, while m_targetRect holds first the bowl's box and later the plate's.
 */
#include "recipes/PancakeStep3.h"

#include "app/ActionHelper.h"
#include "app/AudioUtil.h"
#include "app/PictureKit.h"
#include "app/SceneWith.h"
#include "app/WBVisibleFit.h"
#include "engine/actions/CallBack.h"
#include "engine/actions/Delay.h"
#include "engine/actions/JumpBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/render/FrameAnimate.h"
#include "engine/render/FrameAnimation.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "recipes/PancakeDecoration.h"
#include "recipes/StepKit.h"
#include "services/LoopSound.h"
#include "widgets/WBMoveSprite.h"

using engine::Vec2;
using visibleFit::WBVisibleFit;

// Shared by all instances and true only while the frying loop plays, so init clears what an
// earlier scene may have left.
bool PancakeStep3::isplaying = false;

namespace {

// Things waiting off screen on the right come in with -kSlide and leave with +kSlide, so a pair of
// slides brings a piece back to where it was.
constexpr float kSlide = StepKit::kSlideDistance;

/// A child picture at the centre of its parent's content.
engine::Sprite* centredChild(engine::Sprite* parent, const char* file, int z) {
    if (!parent) return nullptr;
    engine::Sprite* child = engine::Sprite::create(file);
    if (!child) return nullptr;
    const engine::Size size = parent->getContentSize();
    child->setPosition(size.width / 2, size.height / 2);
    parent->addChild(child, z);
    return child;
}

}  // namespace

engine::Scene* PancakeStep3::createScene() {
    return sceneWith<PancakeStep3>();
}

bool PancakeStep3::init() {
    if (!StepLayer::init("")) return false;
    isplaying = false;
    PictureKit::picture(this, "pancake/0/bg.jpg", 480, 320, 1);
    PictureKit::picture(this, "pancake/0/table.png", 480, 159.5f, 1);
    PictureKit::picture(this, "pancake/0/tablecloth.png", 132.5f, 178, 1);
    PictureKit::picture(this, "pancake/1/stove.png", 301.5f, 260, 1);
    if (engine::Sprite* pan = PictureKit::picture(this, "pancake/1/pan.png", 354, 425.5f, 2)) {
        pan->setName("pan");
        const engine::Size size = pan->getContentSize();
        // The box starts at the lower left corner of the pan picture but is always 400 by 400,
        // whatever the picture's size. Changing the picture therefore does not resize the drop
        // area.
        m_panRect = engine::Rect(pan->getPositionX() - size.width / 2, pan->getPositionY() - size.height / 2,
                                 400, 400);
        if (engine::Sprite* front = engine::Sprite::create("pancake/1/pan_1.png")) {
            front->setPosition(pan->getPosition());
            // The pan's front is at z 6 and its back at 2, which leaves room for butter and oil at
            // 3 to lie inside.
            addChild(front, 6);
        }
    }
    m_fire = PictureKit::picture(this, "pancake/1/fire0.png", 300, 235, 1);
    if (m_fire) {
        m_fire->setVisible(false);
        if (engine::FrameAnimation* frames = engine::FrameAnimation::createWithFiles(
                {"pancake/1/fire0.png", "pancake/1/fire1.png"}, 0.15f))
            m_fire->runAction(engine::RepeatForever::create(engine::FrameAnimate::create(frames)));
    }
    // The button is locked until the first butter is in the pan, so the stove cannot be lit over
    // an empty one.
    m_stoveButton = engine::ui::Button::create("pancake/1/btn_off.png", "pancake/1/btn_on.png");
    if (m_stoveButton) {
        m_stoveButton->setName("stove_button");
        WBVisibleFit::setPosition(m_stoveButton, 310, 169);
        m_stoveButton->setTouchEnabled(true);
        m_stoveButton->setTouchCallback(
            [this](engine::Ref* sender, engine::ui::TouchPhase type) { onBtnClicked(sender, type); });
        m_stoveButton->setEnabled(false);
        addChild(m_stoveButton, 2);
    }
    m_butterPlate = PictureKit::picture(this, "pancake/1/butter_plate.png", 1770, 284.5f, 1);
    m_plate = PictureKit::picture(this, "pancake/1/plate0.png", 1773, 162.5f, 1);
    if (m_plate) m_plate->setName("plate");
    m_bowl = PictureKit::picture(this, "pancake/1/bowl1.png", 1763, 230, 1);
    if (m_bowl) m_bowl->setName("bowl");
    m_bowlBatter = centredChild(m_bowl, "pancake/1/batter6_bowl1.png", 1);
    centredChild(m_bowl, "pancake/1/bowl1_1.png", 2);
    const char* butters[3] = {"pancake/1/butter000.png", "pancake/1/butter00.png", "pancake/1/butter0.png"};
    // The array order is the order of use: m_buttersUsed is both the count of butters spent and
    // the index of the next one.
    for (int i = 0; i < 3; ++i) {
        m_butters[i] = StepKit::dragPicture(this, butters[i], 1770, 284.5f, 7, kButterTag, this);
        if (!m_butters[i]) continue;
        m_butters[i]->setName("butter" + std::to_string(i + 1));
        m_butters[i]->setEnable(false);
    }
    m_hand = PictureKit::picture(this, "home/hand.png", 770, 334.5f, 20);
    if (m_hand) {
        m_hand->setAnchorPoint(Vec2(0.67f, 1));
        m_hand->setVisible(false);
    }
    m_ladle = StepKit::dragPicture(this, "pancake/1/ladle1.png", 1750, 240, 10, kLadleTag, this);
    if (m_ladle) {
        m_ladle->setName("ladle");
        // The anchor decides which point of the ladle getPosition reports, and that point is what
        // the tests against bowl, pan and plate use. It stays the same when the sprite becomes the
        // turner.
        m_ladle->setAnchorPoint(Vec2(0.23f, 0.174f));
        m_ladle->setEnable(false);
    }
    m_ladleBatter = centredChild(m_ladle, "pancake/1/ladle1_batter.png", 1);
    // This picture's visibility doubles as the record of whether the ladle is full; useLadle reads
    // it.
    if (m_ladleBatter) m_ladleBatter->setVisible(false);
    m_pancake = PictureKit::picture(this, "pancake/1/pancake0.png", 300, 380, 11);
    // Scale 0 keeps the pancake unseen until useLadle lets it grow.
    if (m_pancake) m_pancake->setScale(0);
    m_oil = StepKit::particle(this, "plist/oil_ipad.plist", 285, 340, 3);
    if (m_oil) m_oil->setVisible(false);

    for (wbSprite::MoveSprite* butter : m_butters) StepKit::slide(butter, {-kSlide, 0}, 0.7f);
    StepKit::slide(m_butterPlate, {-kSlide, 0}, 0.7f, [this] { showHand(); });
    return true;
}

// The loop player is shared and not owned by this layer, so the sound has to be stopped here
// however the scene is left.
void PancakeStep3::onExit() {
    stopFrying();
    StepLayer::onExit();
}

void PancakeStep3::stopFrying() {
    LoopSound::getInstance()->stopLoopSound(kFrySound);
    isplaying = false;
}

// Only the first butter is unlocked, but every unused one saves its resting place now that the
// slides are over.
void PancakeStep3::showHand() {
    if (m_butters[0]) m_butters[0]->setEnable(true);
    for (int i = m_buttersUsed; i < 3; ++i)
        if (m_butters[i]) m_butters[i]->savePosition();
    if (!m_hand) return;
    m_hand->setVisible(true);
    ActionHelper::runMoveHideAction(m_hand, m_hand->getPosition(), StepKit::placed(306.5f, 346), 0.8f);
}

// Moves the butter plate with the butters not yet used; those below m_buttersUsed stay in the pan.
// After the first drop the count is 1, so butters 1 and 2 go. The callback hangs on the plate
// alone and so is passed on once.
void PancakeStep3::slideButters(float dx, const std::function<void()>& then) {
    for (int i = m_buttersUsed; i < 3; ++i) StepKit::slide(m_butters[i], {dx, 0}, 1.0f);
    StepKit::slide(m_butterPlate, {dx, 0}, 1.0f, then);
}

void PancakeStep3::touchMoved(wbSprite::MoveSprite* sprite, int tag) {
    // This runs on every move of a drag, so each handler below has to keep itself from acting
    // twice. useLadle and carry make their own tests because they also need the bowl or the plate.
    const bool overPan = m_panRect.containsPoint(sprite->getPosition());
    switch (tag) {
        case kButterTag:
            if (overPan) dropButter(sprite);
            break;
        case kLadleTag:
            useLadle();
            break;
        case kTurnerTag:
            if (overPan) flip();
            break;
        case kCarryTag:
            carry();
            break;
        default:
            break;
    }
}

void PancakeStep3::dropButter(wbSprite::MoveSprite* butter) {
    // Raised before slideButters is called, otherwise the butter just dropped would slide away
    // with the rest.
    ++m_buttersUsed;
    butter->setDoMoved(false);
    butter->setDoEnded(false);
    // The first butter unlocks the stove button and turns the hand to point at it; melting waits
    // for that tap. Later butters find the stove already burning, so their timer starts at once.
    if (m_firstButter) {
        if (m_hand) {
            m_hand->stopAllActions();
            m_hand->setRotation(180);
            WBVisibleFit::setPosition(m_hand, 298, 149);
            m_hand->setVisible(true);
        }
        m_firstButter = false;
        if (m_stoveButton) m_stoveButton->setEnabled(true);
    } else {
        schedule([this](float dt) { boilButter(dt); }, kBoilKey, 1.0f);
    }
    WBVisibleFit::setPosition(butter, 306.5f, 406);
    // Down from z 7 to 3, so the butter goes behind the pan's front.
    reorderChild(butter, 3);
    slideButters(kSlide, {});
}

// Lights the stove once, at the end of the touch. With the sound effects off, the flame and the
// melting still start and only the loop is left out.
void PancakeStep3::onBtnClicked(engine::Ref*, engine::ui::TouchPhase type) {
    if (type != engine::ui::TouchPhase::ENDED) return;
    if (m_hand) m_hand->setVisible(false);
    schedule([this](float dt) { boilButter(dt); }, kBoilKey, 1.0f);
    if (m_stoveButton) {
        // An empty callback takes over so that a second tap cannot start the melting timer again,
        // and the pressed picture is used for every state.
        m_stoveButton->setTouchCallback([](engine::Ref*, engine::ui::TouchPhase) {});
        m_stoveButton->loadTextures("pancake/1/btn_on.png", "pancake/1/btn_on.png", "pancake/1/btn_on.png");
    }
    if (m_fire) m_fire->setVisible(true);
    // The platform's loop player knows nothing of the sound switches.
    if (!AudioUtil::getInstance()->effectsAllowed()) return;
    LoopSound::getInstance()->preloadLoopSound(kFrySound);
    LoopSound::getInstance()->playLoopSound(kFrySound, true);
    isplaying = true;
}

// Index m_buttersUsed - 1 is the butter dropped last; it is valid because a drop comes before
// either start of the timer. Counting from 0, the first second shows oil0 and the next oil1, then
// the counter returns to 0 for the following round.
void PancakeStep3::boilButter(float) {
    if (wbSprite::MoveSprite* butter = m_butters[m_buttersUsed - 1]) {
        WBVisibleFit::setPosition(butter, 360, 420);
        butter->setTexture(PictureKit::numbered("pancake/1/oil%d.png", m_meltTicks));
    }
    if (++m_meltTicks < 2) return;
    if (m_oil) m_oil->setVisible(true);
    m_meltTicks = 0;
    unschedule(kBoilKey);
    StepKit::slide(m_bowl, {-kSlide, 0}, 1.0f);
    // The bowl and ladle travel for the same 1.0 s, so the ladle's callback finds the bowl in
    // place too.
    StepKit::slide(m_ladle, {-kSlide, 0}, 1.0f, [this] { doNext(); });
}

void PancakeStep3::doNext() {
    // The ladling hint appears in the first round only. The hand is turned back from the 180
    // degrees it had at the stove.
    if (m_buttersUsed == 1 && m_hand) {
        m_hand->setRotation(0);
        ActionHelper::runMoveHideAction(m_hand, m_ladle->getPosition(), StepKit::placed(306.5f, 346), 0.8f);
    }
    // Taken after the slide, since the bowl's box off screen would be of no use for dipping.
    if (m_bowl) m_targetRect = m_bowl->getBoundingBox();
    StepKit::setLive(m_ladle);
    m_ladle->savePosition();
}

// An empty ladle fills over the bowl and a full one empties over the pan. As filling needs an
// empty ladle, lingering over the bowl lowers the batter by one picture, not by one for each move.
void PancakeStep3::useLadle() {
    if (!m_ladleBatter) return;
    const Vec2 at = m_ladle->getPosition();
    if (!m_ladleBatter->isVisible() && m_targetRect.containsPoint(at)) {
        m_ladleBatter->setVisible(true);
        ++m_batterLevel;
        PictureKit::show(m_bowlBatter, PictureKit::numbered("pancake/1/batter%d_bowl1.png", m_batterLevel));
    }
    if (m_ladleBatter->isVisible() && m_panRect.containsPoint(at)) {
        if (m_hand) {
            m_hand->stopAllActions();
            m_hand->setVisible(false);
        }
        // The ladle is made inert before it slides off, so the drag cannot go on and pour again.
        StepKit::setInert(m_ladle);
        StepKit::slide(m_ladle, {kSlide, 0}, 1.0f);
        StepKit::slide(m_bowl, {kSlide, 0}, 1.0f, [this] { showTurner(); });
        m_ladleBatter->setVisible(false);
        if (m_pancake) m_pancake->runAction(engine::ScaleTo::create(0.8f, 1.0f));
    }
}

// Turns the ladle sprite into the turner while it is off screen. Its place is set outright because
// it slid out from wherever the player had dragged it.
void PancakeStep3::showTurner() {
    m_ladle->setTexture("pancake/1/pancake Turner0.png");
    m_ladle->setTag(kTurnerTag);
    WBVisibleFit::setPosition(m_ladle, 1700, 200);
    StepKit::slide(m_ladle, {-kSlide, 0}, 1.0f);
    StepKit::slide(m_plate, {-kSlide, 0}, 1.0f, [this] { enableTurner(); });
}

void PancakeStep3::enableTurner() {
    m_ladle->savePosition();
    StepKit::setLive(m_ladle);
}

// The pancake turns 180 degrees during a 1.0 s jump, then changes to its cooked picture, and 2.0 s
// later showPlate runs. Turner and plate leave within the first second, so they are gone well
// before being called back at 3.0 s.
void PancakeStep3::flip() {
    StepKit::setInert(m_ladle);
    AudioUtil::getInstance()->playEffect("select snow coneshape.mp3", false);
    if (m_pancake) {
        m_pancake->runAction(engine::Sequence::create(
            engine::Spawn::create(engine::RotateBy::create(1.0f, 180),
                                  engine::JumpBy::create(1.0f, Vec2(0, 0), 150, 1)),
            engine::CallBack::create([this] { pancakeCooked(); }), engine::Delay::create(2.0f),
            engine::CallBack::create([this] { showPlate(); })));
    }
    StepKit::slide(m_ladle, {kSlide, 0}, 1.0f);
    StepKit::slide(m_plate, {kSlide, 0}, 1.0f);
}

void PancakeStep3::pancakeCooked() {
    // The half turn is undone as the picture changes; otherwise it would add up and every second
    // pancake would be upside down.
    m_pancake->setRotation(0);
    m_pancake->setTexture("pancake/1/pancake1.png");
}

void PancakeStep3::showPlate() {
    WBVisibleFit::setPosition(m_ladle, 1700, 200);
    StepKit::slide(m_ladle, {-kSlide, 0}, 1.0f);
    StepKit::slide(m_plate, {-kSlide, 0}, 1.0f, [this] { onPlateArrived(); });
}

// From here m_targetRect means the plate, and the new tag sends moves to carry instead of flip.
// The position saved in enableTurner still fits, as the turner came in from the same start by the
// same slide.
void PancakeStep3::onPlateArrived() {
    if (m_plate) m_targetRect = m_plate->getBoundingBox();
    StepKit::setLive(m_ladle);
    m_ladle->setTag(kCarryTag);
}

// The first pass over the pan picks the pancake up, and reaching the plate then sets it down.
// m_carrying keeps these apart, so crossing the plate with an empty turner does nothing.
void PancakeStep3::carry() {
    const Vec2 at = m_ladle->getPosition();
    if (!m_carrying && m_panRect.containsPoint(at)) {
        if (m_pancake) {
            // As a child of the turner the pancake follows the drag by itself; its position is
            // then in the turner's own coordinates.
            StepKit::moveInto(m_pancake, m_ladle, 1);
            m_pancake->setPosition(77, 80);
        }
        m_carrying = true;
    } else if (m_carrying && m_targetRect.containsPoint(at)) {
        if (wbSprite::MoveSprite* butter = m_butters[m_buttersUsed - 1]) butter->setVisible(false);
        if (m_oil) m_oil->setVisible(false);
        m_carrying = false;
        StepKit::setInert(m_ladle);
        if (m_pancake && m_plate) {
            StepKit::moveInto(m_pancake, m_plate, 1);
            const engine::Size size = m_plate->getContentSize();
            m_pancake->setPosition(size.width / 2, size.height / 2);
        }
        // The level rose by one with this round's ladle, so the test tells whether this was the
        // last pancake. If so, the celebration gets 4.0 s before the next scene; if not, the
        // pancake leaves as a child of the plate.
        if (m_batterLevel == kLastBatterLevel) {
            AudioUtil::getInstance()->playEffect("applaud.mp3", false);
            StepKit::celebrate(this);
            runAction(engine::Sequence::create(engine::Delay::create(4.0f),
                                               engine::CallBack::create([this] { jumpToNext(); })));
        } else {
            StepKit::slide(m_plate, {kSlide, 0}, 1.0f);
            StepKit::slide(m_ladle, {kSlide, 0}, 1.0f, [this] { nextPancakeRound(); });
        }
    }
}

// Resets what the round changed: the pancake is raw, back on the layer and shrunk to nothing, and
// the sprite is a ladle again at the place init gave it. This happens after the slide out, so the
// changes are not seen.
void PancakeStep3::nextPancakeRound() {
    if (m_pancake) {
        m_pancake->setTexture("pancake/1/pancake0.png");
        StepKit::moveInto(m_pancake, this, 11);
        WBVisibleFit::setPosition(m_pancake, 300, 380);
        m_pancake->setScale(0);
    }
    WBVisibleFit::setPosition(m_ladle, 1750, 240);
    m_ladle->setTexture("pancake/1/ladle1.png");
    m_ladle->setTag(kLadleTag);
    slideButters(-kSlide, [this] { enableNextButter(); });
}

void PancakeStep3::enableNextButter() {
    // One butter is unlocked per round; after the first round m_buttersUsed is 1, so this is the
    // second. The bound keeps the index inside the array once all three are spent.
    if (m_buttersUsed < 3 && m_butters[m_buttersUsed]) m_butters[m_buttersUsed]->setEnable(true);
}

// The sound stops before the next scene is built, so it is silent even when building fails and
// this scene stays. In that case a tap on Next can come back here.
void PancakeStep3::jumpToNext() {
    stopFrying();
    engine::Scene* next = PancakeDecoration::createScene();
    if (nextBuilt(next, "PancakeStep3")) engine::Director::instance().replaceScene(next);
}

void PancakeStep3::onNextClicked(engine::Ref* sender, engine::ui::TouchPhase type) {
    StepLayer::onNextClicked(sender, type);
    // Next only tries again when the decoration screen could not be shown.
    if (type == engine::ui::TouchPhase::ENDED && isNextPending()) jumpToNext();
}
