/*
 * Joins two independent results, the dish eaten and the drink emptied, into one offer to eat
 * again. The constructor stacks the pictures and wires the callbacks: the checker reports to
 * onEatPercent, the touch component to onDrinkTouch and the drink itself to onDrinkFinished. Both
 * endings call showEatAgein, which does nothing until m_eaten and m_drinkDone both hold. A click
 * on the button then restores everything for another round.
 */
#include "recipes/PancakeEat.h"

#include <new>

#include "app/ActionHelper.h"
#include "app/AudioUtil.h"
#include "app/PictureKit.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "recipes/DrinkMode.h"
#include "recipes/StepKit.h"
#include "widgets/CheckEatPercent.h"
#include "widgets/EatSprite.h"
#include "widgets/ShadeSprite.h"
#include "widgets/TouchNodeComponent.h"

PancakeEat* PancakeEat::create(const std::string& background, const std::string& cover,
                               const std::string& plate, const std::string& tablecloth,
                               const std::string& sidePlate) {
    PancakeEat* eat = new (std::nothrow) PancakeEat(background, cover, plate, tablecloth, sidePlate);
    if (!eat) return nullptr;
    // Until init succeeds the object is owned by hand, so a failure can delete it directly. Only
    // afterwards does autorelease pass it on.
    if (!eat->init()) {
        delete eat;
        return nullptr;
    }
    eat->autorelease();
    return eat;
}

PancakeEat::PancakeEat(const std::string& background, const std::string& cover, const std::string& plate,
                       const std::string& tablecloth, const std::string& sidePlate)
    : EatLayer(background, cover) {
    // The pictures here share z 1, so the order of adding them decides what covers what: the plate
    // comes last and lies on top.
    PictureKit::picture(this, "pancake/0/table.png", 480, 159.5f, 1);
    PictureKit::picture(this, tablecloth, 480, 178, 1);
    if (!sidePlate.empty()) PictureKit::picture(this, sidePlate, 200, 351, 1);
    m_drink = DrinkMode::getInstance()->getDrinkNode();
    if (m_drink) addChild(m_drink, 1);
    PictureKit::picture(this, plate, 498, 242, 1);

    m_eatChecker = CheckEatPercent::create();
    if (m_eatChecker) {
        addComponent(m_eatChecker);
        m_eatChecker->addCheckNode(m_eatSprite);
        m_eatChecker->percentCall = [this](float eaten) { onEatPercent(eaten); };
    }
    // m_drinkDone starts as true, so without a drink eating alone brings the button. With one it
    // is set to false and the drink has to be emptied as well.
    if (!m_drink) return;
    m_drink->setName("drink");
    m_drinkDone = false;
    m_drink->setDistance(kDrainDistance);
    m_drink->endCall = [this](ShadeSprite* drink) { onDrinkFinished(drink); };
    if (TouchNodeComponent* reporter = TouchNodeComponent::create()) {
        reporter->touchCall = [this](engine::Node* owner, TouchComponent* component, TouchType phase) {
            onDrinkTouch(owner, component, phase);
        };
        m_drink->addComponent(reporter);
    }
}

PancakeEat::~PancakeEat() {
    stopDrinkSound();
}

void PancakeEat::onExit() {
    stopDrinkSound();
    EatLayer::onExit();
}

void PancakeEat::stopDrinkSound() {
    // Clearing the id after the stop makes a repeated call do nothing, which is needed because
    // onExit and the destructor both come here.
    if (m_drinkSoundId == AudioUtil::kNoSound) return;
    AudioUtil::getInstance()->stopEffectBySoundId(m_drinkSoundId);
    m_drinkSoundId = AudioUtil::kNoSound;
}

void PancakeEat::onEatPercent(float eaten) {
    engine::log("eatpercent%f", eaten);
    // The limit itself is not enough: 0.75 returns here, 0.76 counts as eaten.
    if (eaten <= kEatenEnough) return;
    m_eaten = true;
    showEatAgein();
}

void PancakeEat::onDrinkTouch(engine::Node*, TouchComponent*, int phase) {
    if (!m_drink) return;
    switch (phase) {
        case TOUCH_BEGAN:
            m_drink->resumAction();
            // A second finger must not leave the first one's loop playing unheld.
            stopDrinkSound();
            m_drinkSoundId = AudioUtil::getInstance()->playEffect(kDrinkSound, true);
            break;
        case TOUCH_ENDED:
        case TOUCH_CANCELLED:
            m_drink->pasuAction();
            stopDrinkSound();
            break;
        default:
            break;
    }
}

void PancakeEat::onDrinkFinished(ShadeSprite* drink) {
    if (engine::Sprite* liquid = drink->getSrcSprite()) liquid->setOpacity(0);
    // The finger may still be down when the drink runs empty, so the loop is stopped here without
    // waiting for the touch to end.
    stopDrinkSound();
    // With the reporter off, touching the empty glass cannot start the sound again.
    // onEatAgainClicked switches it back on.
    if (engine::Component* reporter = drink->getComponent(TOUCH_NODE_COMPONENT)) reporter->setEnabled(false);
    m_drinkDone = true;
    showEatAgein();
}

void PancakeEat::showEatAgein() {
    // Reports of the eaten share can go on after the limit is passed; the test for an existing
    // button keeps them from adding a second one.
    if (m_againButton || !m_drinkDone || !m_eaten) return;
    m_againButton = engine::ui::Button::create(kAgainPicture);
    if (!m_againButton) return;
    m_againButton->setName("btn_again");
    m_againButton->setTouchEnabled(true);
    m_againButton->setSwallowTouches(true);
    if (m_root)
        m_root->addChild(m_againButton);
    else
        addChild(m_againButton, kRootZOrder);
    // The click handler is attached only when the drop-in has ended, so a tap on the moving button
    // restores nothing.
    ActionHelper::show(m_againButton, StepKit::placed(480, 320), ActionHelper::kTop,
                       [this] { armEatAgainButton(); });
}

void PancakeEat::armEatAgainButton() {
    if (!m_againButton) return;
    m_againButton->setTouchCallback(
        [this](engine::Ref* sender, engine::ui::TouchPhase type) { onEatAgainClicked(sender, type); });
}

void PancakeEat::onEatAgainClicked(engine::Ref*, engine::ui::TouchPhase type) {
    if (type != engine::ui::TouchPhase::ENDED || !m_againButton) return;
    m_againButton->setTouchEnabled(false);
    if (m_eatChecker) m_eatChecker->reset();
    if (m_eatSprite) m_eatSprite->reset();
    m_eaten = false;
    if (m_drink) {
        m_drinkDone = false;
        m_drink->resetScrSprite();
        // Undoes the opacity of 0 that onDrinkFinished set.
        if (engine::Sprite* liquid = m_drink->getSrcSprite()) liquid->setOpacity(255);
        if (engine::Component* reporter = m_drink->getComponent(TOUCH_NODE_COMPONENT))
            reporter->setEnabled(true);
        stopDrinkSound();
    }
    // The old button is still sliding out when its pointer is cleared. That lets showEatAgein
    // create a new one in the next round, and the touch switched off above prevents a second click
    // on this one.
    ActionHelper::hide(m_againButton, ActionHelper::kBottom, nullptr);
    m_againButton = nullptr;
}
