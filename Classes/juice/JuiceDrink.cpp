/*
 * Shows a glass whose juice sinks while the straw is touched, by cutting both juice pictures to
 * fewer rows. The level is the shared state: a touch checks it before drinking starts, each update
 * lowers it and redraws, and a yes to the refill question restores it. The picture names given at
 * creation are kept unchanged for the final table.
 */
#include "juice/JuiceDrink.h"

#include "app/Dialog.h"
#include "dish/LastDecoration.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "juice/Fruit.h"
#include "juice/JuiceDecoration.h"

namespace ui = engine::ui;

namespace {
// A generic lambda keeps the node's own type, so a placed button comes back as a button and can
// take its callback directly.
constexpr auto placed = [](engine::Node* parent, auto* node, float x, float y, int z) {
    return JuiceDecoration::placed(parent, node, x, y, z);
};
}  // namespace

JuiceDrink* JuiceDrink::create(const std::string& background, const std::string& cover,
                               const std::string& umbrella, const std::string& straw,
                               const std::string& sticker, const std::string& fruitSlice) {
    // The constructor already adds the pictures, before init runs. Autorelease follows only a
    // successful init, so a failed layer can be deleted directly.
    auto* layer = new (std::nothrow) JuiceDrink(background, cover, umbrella, straw, sticker, fruitSlice);
    if (layer && layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

// The fruit slice is not drawn on this screen; its name is only carried through to the final
// table.
JuiceDrink::JuiceDrink(const std::string& background, const std::string& cover, const std::string& umbrella,
                       const std::string& straw, const std::string& sticker, const std::string& fruitSlice)
    : EatLayer(background, cover),
      m_umbrellaName(umbrella),
      m_strawName(straw),
      m_stickerName(sticker),
      m_fruitSliceName(fruitSlice) {
    engine::Sprite* glass = placed(this, engine::Sprite::create(JuiceDecoration::kGlass), 470, 242, 2);
    Fruit::getInstance()->addDec(glass);
    m_juiceBack = placed(this, LastDecoration::juicePicture(JuiceDecoration::kJuice, true), 470, 134, 3);
    m_juiceFront = placed(this, LastDecoration::juicePicture(JuiceDecoration::kJuiceTop, true), 470, 134, 6);
    for (engine::Sprite* juice : {m_juiceBack, m_juiceFront}) {
        if (!juice) continue;
        // The low anchor keeps the juice's bottom nearly still while the picture gets shorter.
        // Unscaled, 286 rows reach about 35 below the anchor and 100 rows about 12, so most of the
        // loss shows at the top.
        juice->setAnchorPoint(engine::Vec2(0.5f, 0.1223f));
        juice->setName(JuiceDecoration::kJuiceName);
    }
    if (engine::Sprite* front = engine::Sprite::create(JuiceDecoration::kGlassFront)) {
        if (glass) front->setPosition(glass->getPosition());
        addChild(front, 7);
    }
    m_straw = placed(this, engine::Sprite::create(m_strawName), 424, 331.5f, 5);
    if (!m_stickerName.empty()) placed(this, engine::Sprite::create(m_stickerName), 469, 216.5f, 8);
    if (!m_umbrellaName.empty())
        if (ui::Button* button = placed(this, ui::Button::create(m_umbrellaName), 569, 365.5f, 4))
            button->setTouchCallback([this](engine::Ref* s, ui::TouchPhase t) { onUmClicked(s, t); });
}

JuiceDrink::~JuiceDrink() {
    m_drink.stop();
}

void JuiceDrink::onExit() {
    m_drink.stop();
    EatLayer::onExit();
}

void JuiceDrink::showJuiceRows(float y, float height) {
    const float width = m_juiceFront ? m_juiceFront->getContentSize().width : 0;
    for (engine::Sprite* juice : {m_juiceBack, m_juiceFront})
        if (juice) juice->setTextureRect(engine::Rect(0, y, width, height));
}

bool JuiceDrink::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    EatLayer::onTouchBegan(touch, event);
    // A touch off the straw is not claimed, so it starts no drinking.
    if (!StrawDrink::onStraw(m_straw, touch)) return false;
    if (m_juiceLevel <= 0) {
        m_drink.stop();
        Dialog* dialog = Dialog::create(true, kRefillText);
        if (dialog) {
            // The tag is how onYesClickd tells this question from other dialogs.
            dialog->setOnBtnClickListner(this);
            addChild(dialog, 50, kRefillTag);
        }
        return false;
    }
    m_drink.start();
    return true;
}

void JuiceDrink::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    EatLayer::onTouchEnded(touch, event);
    m_drink.stop();
}

void JuiceDrink::update(float) {
    m_juiceLevel -= kSipRows;
    // The lower edge stays at row 255 while the upper one moves down: the first step leaves level
    // 215 and shows 215 rows from row 40, the next 210 from row 45. From 220, 44 steps empty the
    // glass, and the last one ends the updates.
    showJuiceRows(kTopRow - m_juiceLevel, m_juiceLevel);
    if (m_juiceLevel <= 0) unscheduleUpdate();
}

void JuiceDrink::onYesClickd(engine::Ref* dialog) {
    auto* node = dynamic_cast<engine::Node*>(dialog);
    if (node && node->getTag() == kRefillTag) {
        // Level and picture are restored together, as the level alone would show nothing until the
        // next step.
        m_juiceLevel = kFullLevel;
        showJuiceRows(0, kFullRows);
        return;
    }
    EatLayer::onYesClickd(dialog);
}

void JuiceDrink::onNextClicked(engine::Ref* sender, ui::TouchPhase type) {
    if (type != ui::TouchPhase::ENDED) return;
    // StepLayer's handler is called by name, so any override in EatLayer is passed over.
    StepLayer::onNextClicked(sender, type);
    engine::Scene* table =
        LastDecoration::createScene(m_stickerName, m_strawName, m_fruitSliceName, m_umbrellaName);
    if (!table) {
        engine::log("JuiceDrink: the final table could not be built");
        // The screen stays open, so the button must work for another try.
        if (m_nextButton) m_nextButton->setEnabled(true);
        return;
    }
    engine::Director::instance().replaceScene(table);
}

void JuiceDrink::onUmClicked(engine::Ref* sender, ui::TouchPhase type) {
    auto* umbrella = dynamic_cast<engine::Node*>(sender);
    if (type != ui::TouchPhase::ENDED || !umbrella) return;
    // Both actions run at once: two full turns while moving 1000 to the right in 0.8 seconds.
    umbrella->runAction(engine::Spawn::create(engine::MoveBy::create(kFlySeconds, {kFlyDistance, 0}),
                                              engine::RotateTo::create(kFlySeconds, kUmbrellaTurn)));
}
