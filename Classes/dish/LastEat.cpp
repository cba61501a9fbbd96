/*
 * Lays out the table in the constructor, then lets touches empty the glass on it. A touch on the
 * straw starts m_drink, which schedules update(); each frame lowers m_juiceLevel and cuts both
 * juice pictures to the rows left, until the level is used up or the touch ends. The umbrella and
 * the toy are buttons with handlers of their own. Both ways out, next and home, clear the static
 * LastDecoration::isShowPlate; the constructor reads it, so it has to be set before this screen is
 * created.
 */
#include "dish/LastEat.h"

#include <new>

#include "app/PictureKit.h"
#include "app/WBVisibleFit.h"
#include "dish/LastDecoration.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/Spawn.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "recipes/ChooseStep.h"
#include "recipes/EggDecoration.h"
#include "recipes/PancakeDecoration.h"
#include "widgets/EatSprite.h"

namespace ui = engine::ui;
using visibleFit::WBVisibleFit;

namespace {
constexpr auto scaled = &LastDecoration::scaled;

/// A button showing only the picture at the layout point, told of its taps.
ui::Button* flyingButton(engine::Node* parent, const std::string& file, float x, float y, int z,
                         ui::Widget::TouchCallback callback) {
    ui::Button* button = ui::Button::create(file);
    if (!button) return nullptr;
    WBVisibleFit::setPosition(button, x, y);
    button->setTouchCallback(std::move(callback));
    parent->addChild(button, z);
    return button;
}
}  // namespace

LastEat* LastEat::create(const std::string& background, const std::string& cover, const std::string& placemat,
                         const std::string& umbrella, const std::string& straw, const std::string& sticker,
                         const std::string& toy) {
    LastEat* layer = new (std::nothrow) LastEat(background, cover, placemat, umbrella, straw, sticker, toy);
    if (layer && layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

LastEat::LastEat(const std::string& background, const std::string& cover, const std::string& placemat,
                 const std::string& umbrella, const std::string& straw, const std::string& sticker,
                 const std::string& toy)
    : EatLayer(background, cover), m_juiceLevel(kFullLevel) {
    // The picture of the table is drawn where the plates and the glass stand here.
    if (m_eatSprite) m_eatSprite->setPosition(kEatShiftX, 0);
    PictureKit::picture(this, LastDecoration::kTable, 480, 320, 1);
    // The default placemat lies to the side, at x 846.5, while a chosen one lies in the middle, at
    // x 480.
    if (placemat == LastDecoration::kPlacemat)
        PictureKit::picture(this, placemat, 846.5f, 191.5f, 2);
    else
        PictureKit::picture(this, placemat, 480, 200, 2);
    scaled(this, PancakeDecoration::pan_Plate, 402.5f, 190, 0.7f, 2);
    scaled(this, EggDecoration::egg_Plate, 705, 220, 0.6f, 2);
    // The glass is split around its contents: back juice at z 1, straw and front juice at 2, then
    // the glass front and the sticker at 3 over them.
    scaled(this, LastDecoration::kGlass, 525, 400, 0.7f, 1);
    scaled(this, LastDecoration::kGlassFront, 525, 400, 0.7f, 3);
    m_straw = scaled(this, straw, 495, 465, 0.7f, 2);
    if (LastDecoration::isShowPlate) PictureKit::picture(this, LastDecoration::kPlate, 352.5f, 346.5f, 2);
    if (!sticker.empty()) scaled(this, sticker, 525, 400, 0.7f, 3);
    if (!umbrella.empty()) {
        if (ui::Button* button = flyingButton(
                this, umbrella, 595, 485, 1, [this](engine::Ref* s, ui::TouchPhase t) { onUmClicked(s, t); }))
            button->setScale(0.7f);
    }
    if (!toy.empty())
        flyingButton(this, toy, 800, 370.5f, 3,
                     [this](engine::Ref* s, ui::TouchPhase t) { onToyClicked(s, t); });

    const bool juice = ChooseStep::whichChoose == ChooseStep::kJuice;
    m_juiceBack = LastDecoration::juicePicture(LastDecoration::kJuice, juice);
    m_juiceFront = LastDecoration::juicePicture(LastDecoration::kJuiceFront, juice);
    // The anchor sits about 12% up the picture, so as update() shortens it the lower edge creeps
    // up by 0.1223 x 0.7, about 0.086 a frame, which the 0.1 sink roughly cancels.
    const engine::Vec2 backAnchor = juice ? engine::Vec2(0.5f, 0.1223776f) : engine::Vec2(0.5f, 0.1223f);
    const engine::Vec2 frontAnchor = juice ? engine::Vec2(0.5f, 0.1224f) : engine::Vec2(0.5f, 0.1223f);
    const struct {
        engine::Sprite* sprite;
        engine::Vec2 anchor;
        int z;
    } juices[] = {{m_juiceBack, backAnchor, 1}, {m_juiceFront, frontAnchor, 2}};
    for (const auto& j : juices) {
        if (!j.sprite) continue;
        j.sprite->setAnchorPoint(j.anchor);
        WBVisibleFit::setPosition(j.sprite, 525, 320);
        j.sprite->setScale(0.7f);
        addChild(j.sprite, j.z);
    }
}

LastEat::~LastEat() {
    // StrawDrink has no destructor that does this, and stop() calls back into this node, so it
    // must run while the node is still whole.
    m_drink.stop();
}

void LastEat::onExit() {
    m_drink.stop();
    EatLayer::onExit();
}

bool LastEat::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    EatLayer::onTouchBegan(touch, event);
    // The base class's answer is not used: the touch is claimed only on the straw and with juice
    // left.
    if (!StrawDrink::onStraw(m_straw, touch)) return false;
    if (m_juiceLevel <= 0) {
        m_drink.stop();
        return false;
    }
    m_drink.start();
    return true;
}

void LastEat::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    EatLayer::onTouchEnded(touch, event);
    m_drink.stop();
}

void LastEat::update(float) {
    // The first frame takes the level from 252 to 251, a strip from row 36 down to row 287; the
    // last leaves a height of 0 at row 287. The lower end stays fixed while the top is cut away.
    m_juiceLevel -= 1;
    const float level = m_juiceLevel > 0 ? m_juiceLevel : 0;
    const float width = m_juiceFront ? m_juiceFront->getContentSize().width : 0;
    for (engine::Sprite* juice : {m_juiceFront, m_juiceBack}) {
        if (!juice) continue;
        juice->setTextureRect(engine::Rect(0, kBottomRow - level, width, level));
        juice->setPositionY(juice->getPositionY() - kSinkPerFrame);
    }
    if (m_juiceLevel <= 0) unscheduleUpdate();
}

void LastEat::onUmClicked(engine::Ref* sender, ui::TouchPhase type) {
    auto* umbrella = dynamic_cast<engine::Node*>(sender);
    if (type != ui::TouchPhase::ENDED || !umbrella) return;
    umbrella->runAction(engine::Spawn::create(engine::MoveBy::create(kFlySeconds, {kFlyDistance, 0}),
                                              engine::RotateTo::create(kFlySeconds, kUmbrellaTurn)));
}

void LastEat::onToyClicked(engine::Ref* sender, ui::TouchPhase type) {
    auto* toy = dynamic_cast<engine::Node*>(sender);
    if (type != ui::TouchPhase::ENDED || !toy) return;
    toy->runAction(engine::MoveBy::create(kFlySeconds, {kFlyDistance, 0}));
}

void LastEat::onNextClicked(engine::Ref* sender, ui::TouchPhase type) {
    if (type != ui::TouchPhase::ENDED) return;
    StepLayer::onNextClicked(sender, type);
    // Built before the flag and the scene stack are touched, so a refusal leaves this screen up.
    engine::Scene* choice = ChooseStep::createScene();
    if (!nextBuilt(choice, "LastEat")) return;
    LastDecoration::isShowPlate = false;
    // This eat scene goes, and the final table below it gives way to the choice.
    engine::Director& director = engine::Director::instance();
    // Pop first: replaceScene() acts on the top of the stack, so the other order would drop the
    // choice scene and bring the final table back.
    director.popScene();
    director.replaceScene(choice);
}

void LastEat::onYesClickd(engine::Ref* dialog) {
    // The flag is static and outlives this scene, so leaving for home has to clear it as next
    // does.
    LastDecoration::isShowPlate = false;
    EatLayer::onYesClickd(dialog);
}
