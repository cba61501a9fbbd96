/*
 * Builds the two picture buttons from names and positions that a subclass supplies, and turns
 * their taps into scene changes through GameControl. Both buttons go through the same helper and
 * either may be absent, so the code that shows or moves them accepts null. Taps are forwarded by
 * member pointer, which lets a subclass replace nextClick or preClick without rewiring.
 */
#include "app/BaseScene.h"

#include "app/BaseStepLayer.h"
#include "app/GameControl.h"
#include "app/PictureKit.h"
#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"
#include "widgets/MyButton.h"

BaseScene* BaseScene::create(BaseStepLayer* layer) {
    BaseScene* scene = engine::createObject<BaseScene>([](BaseScene* s) { return s->init(); });
    // A null layer is allowed and gives a scene with just its buttons.
    if (scene && layer) scene->addChild(layer, 0);
    return scene;
}

BaseScene::~BaseScene() {
    engine::log("release scene");
}

bool BaseScene::init() {
    if (!engine::Scene::init()) return false;
    // Has to come first: the picture names and positions it sets are read right below, and later
    // changes to the names have no effect.
    initButton();
    // Next is the step's only way on: a lost picture gets a stand-in.
    engine::Texture* next = m_nextBtnImage.empty() ? nullptr : PictureKit::textureOrStandIn(m_nextBtnImage);
    m_nextButton = addButton(next, m_nextBtnPos, &BaseScene::nextClick);
    showNextButton(false);
    engine::Texture* previous =
        m_preBtnImage.empty() ? nullptr : engine::TextureCache::getInstance().get(m_preBtnImage);
    m_preButton = addButton(previous, m_preBtnPos, &BaseScene::preClick);
    showPreButton(false);
    return true;
}

MyButton* BaseScene::addButton(engine::Texture* picture, const engine::Vec2& position,
                               void (BaseScene::*onEnded)(EventSprite*, int, engine::Touch*)) {
    if (!picture) return nullptr;
    MyButton* button = MyButton::createWithTex(picture);
    if (!button) return nullptr;
    button->setPosition(position);
    // Virtual call: a subclass's override answers.
    button->touchEndedCall = [this, onEnded](EventSprite* sprite, int tag, engine::Touch* touch) {
        (this->*onEnded)(sprite, tag, touch);
    };
    button->setSwallowTouches(true);
    addChild(button, kButtonZOrder);
    return button;
}

void BaseScene::nextClick(EventSprite*, int, engine::Touch*) {
    // Hidden and disabled before the change is requested, so a second tap does not ask for another
    // one.
    showNextButton(false);
    GameControl::getInstance()->change(false, true);
}

void BaseScene::preClick(EventSprite*, int, engine::Touch*) {
    showPreButton(false);
    GameControl::getInstance()->gotoPreScene(true);
}

// Visibility and touch are switched together, so a hidden button is also disabled.
void BaseScene::show(MyButton* button, bool show) {
    if (!button) return;
    button->setVisible(show);
    button->setEnable(show);
    button->setSwallowTouches(true);
}

void BaseScene::showNextButton(bool show) {
    BaseScene::show(m_nextButton, show);
}

void BaseScene::showPreButton(bool show) {
    BaseScene::show(m_preButton, show);
}

void BaseScene::initButton() {}

void BaseScene::setNextBtnPosition(const engine::Vec2& position) {
    // Kept as well as applied: before init the value waits for addButton, afterwards the existing
    // button moves at once.
    m_nextBtnPos = position;
    if (m_nextButton) m_nextButton->setPosition(position);
}

void BaseScene::setPreBtnPosition(const engine::Vec2& position) {
    m_preBtnPos = position;
    if (m_preButton) m_preButton->setPosition(position);
}
