/*
 * Runs the first pancake step as a chain of slides and call-backs: the bowl arrives, then the
 * ingredients, then the hand that shows the drag. An ingredient dragged into the bowl goes to its
 * own drop method, is counted in m_itemsAdded and ends in isDone. The fifth one brings in the
 * mixing tool, whose drag moves drive stir until the batter is finished and the scene changes. The
 * bowl's rectangle and position are measured only after its slide, and the later steps depend on
 * them.
 */
#include "recipes/PancakeStep1.h"

#include "app/ActionHelper.h"
#include "app/AudioUtil.h"
#include "app/PictureKit.h"
#include "app/SceneWith.h"
#include "app/WBVisibleFit.h"
#include "engine/actions/CallBack.h"
#include "engine/actions/Delay.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/events/Acceleration.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "recipes/MixingTool.h"
#include "recipes/PancakeStep2.h"
#include "recipes/StepKit.h"
#include "recipes/TiltPour.h"
#include "widgets/WBMoveSprite.h"

using engine::Vec2;
using visibleFit::WBVisibleFit;

namespace {

/// A window-sized transparent picture, anchor (0, 0), at a raw position.
engine::Sprite* holder(engine::Node* parent, float x, int z) {
    engine::Sprite* sprite = engine::Sprite::create("home/transparent.png");
    // It only holds what is put in it: without its picture an empty one does.
    if (!sprite) sprite = engine::Sprite::create();
    if (!sprite) return nullptr;
    sprite->setContentSize(engine::Director::instance().getWindowSize());
    // With its corner as anchor, a holder at x 0 has the same coordinates inside as its parent, so
    // positions need no conversion between the two.
    sprite->setAnchorPoint(Vec2(0, 0));
    sprite->setPosition(x, 0);
    parent->addChild(sprite, z);
    return sprite;
}

}  // namespace

engine::Scene* PancakeStep1::createScene() {
    return sceneWith<PancakeStep1>();
}

bool PancakeStep1::init() {
    if (!StepLayer::init("")) return false;
    PictureKit::picture(this, "pancake/0/bg.jpg", 480, 320, 1);
    PictureKit::picture(this, "pancake/0/table.png", 480, 159.5f, 1);
    PictureKit::picture(this, "pancake/0/tablecloth.png", 480, 178, 1);
    // The layer starts one slide distance to the left and showThings brings it back to 0, so the
    // positions in the table below are the final ones on screen.
    m_itemLayer = holder(this, -StepKit::kSlideDistance, 5);
    struct Item {
        wbSprite::MoveSprite** field;
        const char* file;
        float x, y;
        int tag;
        const char* name;
    };
    // Each row holds the address of a member, through which the loop stores the new sprite. A
    // sprite that could not be made leaves null there, which the test further down catches.
    const Item items[] = {
        {&m_milk, "pancake/0/milk0.png", 317, 445, kMilkTag, "milk"},
        {&m_powder, "pancake/0/baking powder0.png", 158.5f, 279, kPowderTag, "baking_powder"},
        {&m_eggs[0], "pancake/0/eggs0.png", 101, 154, kEggTag, "egg1"},
        {&m_eggs[1], "pancake/0/eggs0.png", 166, 131.5f, kEggTag, "egg2"},
        {&m_eggs[2], "pancake/0/eggs0.png", 122, 99, kEggTag, "egg3"},
    };
    for (const Item& item : items) {
        *item.field = StepKit::dragPicture(m_itemLayer, item.file, item.x, item.y, 1, item.tag, this);
        if (*item.field) {
            (*item.field)->setName(item.name);
            (*item.field)->savePosition();
        }
    }
    // The slide of -1000 brings the bowl from x 1486 to 486. Its back is at z 1, the contents at z
    // 2 and its front at z 5, so whatever is added to the contents appears inside the bowl.
    m_bowlBack = PictureKit::picture(this, "pancake/0/bowl0.png", 1486, 214, 1);
    if (m_bowlBack) m_bowlBack->setName("bowl");
    m_bowlContents = holder(this, 0, 2);
    m_bowlFront = PictureKit::picture(this, "pancake/0/bowl0_1.png", 1486, 214, 5);
    m_hand = PictureKit::picture(this, "home/hand.png", 317, 445, 20);
    if (m_hand) {
        m_hand->setAnchorPoint(Vec2(0.67f, 1));
        m_hand->setVisible(false);
    }
    m_turnTip = PictureKit::picture(this, "home/turn.png", 480, 320, 15);
    if (m_turnTip) m_turnTip->setVisible(false);

    // Indexed by the number of eggs cracked so far, not by sprite: whichever egg is dragged first
    // lands at (406, 167).
    m_crackPoints[0] = Vec2(406, 167);
    m_crackPoints[1] = Vec2(491, 149);
    m_crackPoints[2] = Vec2(558, 188);

    // isDone waits for all five ingredients, so with one missing, or no bowl to drop them in, the
    // count could not be completed. Next is offered at once instead.
    if (!m_bowlBack || !m_milk || !m_powder || !m_eggs[0] || !m_eggs[1] || !m_eggs[2])
        offerNextAtOnce("PancakeStep1", m_bowlBack ? "an ingredient is missing" : "no bowl");
    // Both halves make the same slide in the same time, and only the back one carries the
    // call-back, so onBowlArrived runs once.
    StepKit::slide(m_bowlFront, {-StepKit::kSlideDistance, 0}, 0.5f);
    StepKit::slide(m_bowlBack, {-StepKit::kSlideDistance, 0}, 0.5f, [this] { onBowlArrived(); });
    return true;
}

void PancakeStep1::onExit() {
    // Leaving during an egg's 0.7 s crack would otherwise keep touches off on the way to the next
    // screen.
    m_input.on();
    StepLayer::onExit();
}

void PancakeStep1::onBowlArrived() {
    // Taken after the slide, because before it the bowl still stands off screen and no dragged
    // item could meet the rectangle.
    m_bowlRect = m_bowlBack->getBoundingBox();
    const Vec2 bowl = m_bowlBack->getPosition();
    m_toolRect = MixingTool::whiskRect(bowl.x, bowl.y);
    showThings();
    m_bowlPosition = bowl;
}

void PancakeStep1::showThings() {
    StepKit::slide(m_itemLayer, {StepKit::kSlideDistance, 0}, 0.5f, [this] { showHand(); });
}

void PancakeStep1::showHand() {
    if (!m_hand) return;
    m_hand->setVisible(true);
    ActionHelper::runMoveHideAction(m_hand, m_hand->getPosition(), m_bowlPosition, 0.8f);
}

void PancakeStep1::onNextClicked(engine::Ref* sender, engine::ui::TouchPhase type) {
    StepLayer::onNextClicked(sender, type);
    if (type != engine::ui::TouchPhase::ENDED) return;
    if (engine::Scene* next = PancakeStep2::createScene()) engine::Director::instance().replaceScene(next);
}

void PancakeStep1::touchBegan(wbSprite::MoveSprite* sprite, int tag) {
    if (tag == kWhiskTag) MixingTool::startSpin(sprite, m_tool);
}

void PancakeStep1::touchEnded(wbSprite::MoveSprite* sprite, int tag) {
    if (tag != kWhiskTag) return;
    // m_stirMoves is not reset here, so stirring goes on from the count already reached.
    AudioUtil::getInstance()->stopEffectBySoundId(m_stirSoundId);
    MixingTool::stopSpin(sprite, m_tool);
}

void PancakeStep1::touchMoved(wbSprite::MoveSprite* sprite, int tag) {
    if (tag == kWhiskTag) {
        stir();
        return;
    }
    // The sprite's own position has to be inside, not just its edge. The item layer stands at 0
    // after its slide, so its coordinates can be compared with a rectangle measured in this layer.
    if (m_bowlRect.containsPoint(sprite->getPosition())) takeIntoBowl(sprite, tag);
}

void PancakeStep1::takeIntoBowl(wbSprite::MoveSprite* sprite, int tag) {
    if (m_hand) {
        m_hand->stopAllActions();
        m_hand->setVisible(false);
    }
    // Comes first, so that further moves of the same drag cannot deliver the item twice and count
    // it again.
    StepKit::setInert(sprite);
    if (tag == kMilkTag)
        dropMilk(sprite);
    else if (tag == kPowderTag)
        dropPowder(sprite);
    else if (tag == kEggTag)
        dropEgg(sprite);
}

// The milk is not counted yet. The carton waits above the bowl until didAccelerate accepts a tilt,
// and pourMilk counts it two seconds after that.
void PancakeStep1::dropMilk(wbSprite::MoveSprite* carton) {
    WBVisibleFit::setPosition(carton, 555, 411.5f);
    StepKit::runTurnTip(m_turnTip);
    TiltPour::arm(carton, [this](engine::Acceleration* reading, engine::Event* event) {
        didAccelerate(reading, event);
    });
}

void PancakeStep1::didAccelerate(engine::Acceleration* reading, engine::Event*) {
    if (!reading || !m_milk) return;
    // While turn returns false the reading ends here and the next one tries again.
    if (!TiltPour::turn(m_milk, reading->x)) return;
    if (m_turnTip && m_turnTip->isVisible()) m_turnTip->setVisible(false);
    // Disarmed on the first accepted reading; later ones would start another stream and count the
    // milk more than once.
    TiltPour::disarm(m_milk);
    m_milk->setRotation(0);
    m_milk->setTexture("pancake/0/milk1.png");
    m_milkStream = StepKit::particle(this, "plist/milk.plist", 450, 400, 3);
    AudioUtil::getInstance()->playEffect("add water.mp3", false);
    m_milk->runAction(engine::Sequence::create(engine::Delay::create(2.0f),
                                               engine::CallBack::create([this] { pourMilk(); })));
}

void PancakeStep1::pourMilk() {
    if (m_milkStream) m_milkStream->setVisible(false);
    ++m_itemsAdded;
    // Inside the contents holder the milk lies between the two halves of the bowl and is removed
    // with everything else by showBatter.
    StepKit::moveInto(m_milk, m_bowlContents, 2);
    PictureKit::show(m_milk, "pancake/0/milk4.png");
    WBVisibleFit::setPosition(m_milk, 480, 220);
    isDone();
}

void PancakeStep1::dropPowder(wbSprite::MoveSprite* box) {
    ++m_itemsAdded;
    box->setRotation(30);
    // With the bowl at (486, 214) the box goes to (306, 394) and the dust starts at (306, 419).
    box->setPosition(m_bowlPosition + Vec2(-180, 180));
    const Vec2 dust = box->getPosition() + Vec2(0, 25);
    if (engine::ParticleSystem* system = engine::ParticleSystem::create("plist/sugarParticle.plist")) {
        system->setPosition(dust);
        addChild(system, 300);
    }
    box->runAction(engine::Sequence::create(engine::Delay::create(0.4f),
                                            engine::CallBack::create([this, box] { onPowderLanded(box); })));
}

void PancakeStep1::onPowderLanded(wbSprite::MoveSprite* box) {
    box->setTexture("pancake/0/baking powder_bowl.png");
    ActionHelper::hide(box, ActionHelper::kLeft, nullptr);
    // The box itself leaves to the left; what stays in the bowl is this separate picture.
    PictureKit::picture(m_bowlContents, "pancake/0/baking powder1.png", 500, 200, 2);
    isDone();
    AudioUtil::getInstance()->playEffect("add powder.mp3", false);
}

void PancakeStep1::dropEgg(wbSprite::MoveSprite* egg) {
    // Touches stay off until the crack ends, because onEggCracked reads m_eggsCracked again to
    // find the landing point. A second egg dropped in between would move the first one to the
    // wrong place.
    m_input.off();
    AudioUtil::getInstance()->playEffect("crack egg.mp3", false);
    ++m_itemsAdded;
    ++m_eggsCracked;
    // The first egg raises the count to 1 and uses point 0, so it opens at (406, 237), 70 above
    // its landing. Three eggs keep the index within 0 to 2.
    const Vec2 landing = m_crackPoints[m_eggsCracked - 1];
    StepKit::moveInto(egg, m_bowlContents, 2);
    WBVisibleFit::setPosition(egg, landing.x, landing.y + 70);
    egg->setTexture("pancake/0/eggs0_1.png");
    engine::Sprite* shell = engine::Sprite::create("pancake/0/eggs0_2.png");
    // Without the shell picture the egg finishes at once by the same path, so isDone is still
    // asked and touches come back on.
    if (!shell) {
        onEggCracked(egg, nullptr);
        return;
    }
    const engine::Size size = egg->getContentSize();
    // Anchored at its top and placed on the egg's upper edge, the shell grows downwards from 0.4
    // to its full height.
    shell->setAnchorPoint(Vec2(0.5f, 1));
    shell->setPosition(size.width * 0.5f, size.height);
    shell->setScale(1.0f, 0.4f);
    egg->addChild(shell);
    shell->runAction(
        engine::Sequence::create(engine::ScaleTo::create(0.7f, 1.0f, 1.0f),
                                 engine::CallBack::create([this, egg, shell] { onEggCracked(egg, shell); })));
}

void PancakeStep1::onEggCracked(wbSprite::MoveSprite* egg, engine::Node* shell) {
    if (shell) shell->removeFromParent();
    egg->setTexture("pancake/0/eggs1.png");
    const Vec2 landing = m_crackPoints[m_eggsCracked - 1];
    WBVisibleFit::setPosition(egg, landing.x, landing.y);
    isDone();
    m_input.on();
}

void PancakeStep1::isDone() {
    // The powder is counted 0.4 s before it lands, so milk that finishes in that gap can complete
    // the five first. The powder's own call then finds m_toolsOffered set and brings no second
    // tool.
    if (m_itemsAdded != 5 || m_toolsOffered) return;
    m_toolsOffered = true;
    onChooseBack(MixingTool::kWhisk);
}

void PancakeStep1::onChooseBack(int tool) {
    m_tool = tool;
    // rectFor expects the whisk's rectangle, and its result overwrites the one measured in
    // onBowlArrived. A mixer's shift must therefore be applied only once.
    m_toolRect = MixingTool::rectFor(tool, m_toolRect);
    m_whisk = MixingTool::bringIn(this, tool, m_toolRect, 10, kWhiskTag, this, [this] { doNext(); });
    if (m_whisk)
        m_whisk->setName("whisk");
    else
        offerNextAtOnce("PancakeStep1", "no whisk");
}

// Runs when the tool's slide has ended, so the position saved is its resting place and not one on
// the way.
void PancakeStep1::doNext() {
    m_whisk->setEnable(true);
    m_whisk->savePosition();
}

void PancakeStep1::showBatter(const char* file) {
    if (!m_bowlContents) return;
    m_bowlContents->removeAllChildren();
    // Removing the children takes away the milk and eggs that were moved into the bowl, so the
    // pointers to them must not be used any longer.
    m_milk = m_powder = nullptr;
    m_eggs[0] = m_eggs[1] = m_eggs[2] = nullptr;
    engine::Sprite* batter = engine::Sprite::create(file);
    if (!batter) return;
    WBVisibleFit::setPosition(batter, 483, 201);
    m_bowlContents->addChild(batter);
}

void PancakeStep1::stir() {
    ++m_stirMoves;
    MixingTool::stirSound(m_stirSoundId, m_stirMoves);
    if (m_stirMoves == 1) {
        // The tool arrives at z 10. At z 4 it is drawn over the contents at z 2 but behind the
        // bowl's front at z 5, as if it stood in the batter.
        reorderChild(m_whisk, 4);
        MixingTool::showStirring(m_whisk, m_tool);
        showBatter("pancake/0/batter0_bowl0.png");
    }
    if (m_stirMoves % kStirsToFinish == 0) {
        MixingTool::showDone(m_whisk, m_tool);
        showBatter("pancake/0/batter1_bowl0.png");
        // Hidden because the scene changes by itself when the tool has slid out half a second
        // later.
        if (m_nextButton) m_nextButton->setVisible(false);
        StepKit::setInert(m_whisk);
        StepKit::slide(m_whisk, {StepKit::kSlideDistance, 0}, 0.5f, [this] { autoNextStep(); });
    }
}

// Takes the same path as a tap, with a null sender, so the automatic change and the button cannot
// drift apart.
void PancakeStep1::autoNextStep() {
    onNextClicked(nullptr, engine::ui::TouchPhase::ENDED);
}
