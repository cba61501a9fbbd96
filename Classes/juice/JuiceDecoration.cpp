/*
 * Builds a glass of juice from stacked pictures and swaps the texture of one fixed sprite per
 * category when the player picks from the strip. A tab click refills the strip, a strip click
 * updates a sprite together with its stored picture name, and next passes those names to the final
 * table. Three tables must keep one order: the categories, their places, and the sprite list
 * inside the grid handler. The sprites live as long as the screen; resetting or leaving a place
 * empty only hides them.
 */
#include "juice/JuiceDecoration.h"

#include <iterator>

#include "app/PictureKit.h"
#include "dish/LastDecoration.h"
#include "engine/render/MenuItem.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "juice/Fruit.h"
#include "widgets/DecorAdapter.h"
#include "widgets/ZRGridView.h"

// The row number also indexes kPlaces and the local table in onGridViewClicked, so a new or moved
// row must change in all three.
const DecorationLayer::TabCategory JuiceDecoration::kCategories[4] = {
    {"umbrella", 24, "juice/icon_category/icon_umbrella/icon_umbrella%d.png",
     "category/umbrella/umbrella%d.png"},
    {"jfruit", 21, "juice/icon_category/icon_jfruit/icon_fruit%d.png", "category/jfruit/fruit%d.png"},
    {"sticker", 30, "juice/icon_category/icon_sticker/icon_sticker%d.png", "category/sticker/sticker%d.png"},
    {"straw", 28, "juice/icon_category/icon_straw/icon_straw%d.png", "category/straw/straw%d.png"},
};
const engine::Vec2 JuiceDecoration::kPlaces[4] = {{569, 365.5f}, {376, 388.5f}, {469, 216.5f}, {424, 331}};

engine::Scene* JuiceDecoration::createScene() {
    engine::Scene* scene = engine::Scene::create();
    JuiceDecoration* layer = scene ? create() : nullptr;
    if (!layer) return nullptr;
    scene->addChild(layer);
    return scene;
}

JuiceDecoration* JuiceDecoration::create() {
    return engine::createObject<JuiceDecoration>([](JuiceDecoration* layer) { return layer->init(); });
}

bool JuiceDecoration::init() {
    if (!DecorationLayer::init()) return false;
    setBgName(kBackground);
    const std::vector<std::string> tabs = {"icon/btn_Cupdecoration@2x.png", "icon/main/fruit.png",
                                           "icon/btn_Sticker@2x.png", "icon/btn_straw@2x.png"};
    m_itemAdapter = new DecorAdapter(tabs, tabs);
    m_itemGrid->setAdapter(m_itemAdapter);
    hideTabsFrom(int(std::size(kCategories)));
    // Drawing order makes things stand inside the glass: glass 2, juice 3, slice container and
    // umbrella 4, straw 5, then juice top 6 and glass front 7 over them. The sticker at 8 lies on
    // the outside.
    addChild(m_decorContainer, 4);
    addChild(m_topContainer, 5);

    Fruit* fruit = Fruit::getInstance();
    engine::Sprite* glass = placed(this, engine::Sprite::create(kGlass), 470, 242, 2);
    if (!glass) return false;
    fruit->addDec(glass);
    // Read back after placing, because placed() puts the design point through the screen fit and
    // the result can differ from 470, 242.
    const engine::Vec2 at = glass->getPosition();
    // The juice layers and the front stand exactly where the glass was placed.
    auto atGlass = [&](engine::Sprite* sprite, int z, const char* name) {
        if (!sprite) return;
        sprite->setPosition(at);
        if (name) sprite->setName(name);
        addChild(sprite, z);
        fruit->addDec(sprite);
    };
    atGlass(LastDecoration::juicePicture(kJuice, true), 3, kJuiceName);
    atGlass(LastDecoration::juicePicture(kJuiceTop, true), 6, kJuiceName);
    atGlass(engine::Sprite::create(kGlassFront), 7, nullptr);

    m_straw = placed(this, engine::Sprite::create(m_strawName), kPlaces[3].x, kPlaces[3].y, 5);
    m_sticker = placed(this, engine::Sprite::create(kFirstSticker), kPlaces[2].x, kPlaces[2].y, 8);
    m_fruitSlice =
        placed(m_decorContainer, engine::Sprite::create(kFirstSlice), kPlaces[1].x, kPlaces[1].y, 4);
    m_umbrella = placed(this, engine::Sprite::create(kFirstUmbrella), kPlaces[0].x, kPlaces[0].y, 4);
    // The straw stays visible, so a glass without any pick still goes on with the first straw.
    for (engine::Sprite* hidden : {m_sticker, m_fruitSlice, m_umbrella})
        if (hidden) hidden->setVisible(false);
    // A juice layer or glass front that fails to load is just left out, but the glass and the four
    // decorations are required.
    return m_straw && m_sticker && m_fruitSlice && m_umbrella;
}

void JuiceDecoration::onListViewClick(int tag, engine::MenuItem* item, int index) {
    DecorationLayer::onListViewClick(tag, item, index);
    if (m_itemGrid->isVisible()) fillStrip(categoryAt(kCategories, index));
}

void JuiceDecoration::showUvSprite(engine::Sprite* sprite) {
    if (sprite && !sprite->isVisible()) sprite->setVisible(true);
}

void JuiceDecoration::onGridViewClicked(int gridTag, engine::MenuItem* item, int index) {
    DecorationLayer::onGridViewClicked(gridTag, item, index);
    struct Place {
        engine::Sprite* sprite;
        std::string* name;
    };
    const Place places[4] = {{m_umbrella, &m_umbrellaName},
                             {m_fruitSlice, &m_fruitSliceName},
                             {m_sticker, &m_stickerName},
                             {m_straw, &m_strawName}};
    // The category key selects one row for everything: "sticker" stops at i = 2, which gives
    // m_sticker, m_stickerName and the place 469, 216.5. An unknown key changes nothing here.
    for (int i = 0; i < 4; ++i) {
        const TabCategory& category = kCategories[i];
        if (m_categoryKey != category.key) continue;
        engine::Sprite* sprite = places[i].sprite;
        if (!sprite) return;
        showUvSprite(sprite);
        *places[i].name = PictureKit::numbered(category.picturePattern, index);
        sprite->setTexture(*places[i].name);
        const engine::Vec2 start = cellStartPoint(item);
        showSprite(sprite, kPlaces[i].x, kPlaces[i].y, start.x, start.y, 2, false);
        return;
    }
}

void JuiceDecoration::onYesClickd(engine::Ref* dialog) {
    // Emptying the decoration container must not destroy the fruit slice.
    if (m_fruitSlice) m_fruitSlice->retain();
    DecorationLayer::onYesClickd(dialog);
    if (m_fruitSlice) {
        // The slice is put back only when the base has taken it out, since a node can have one
        // parent. The release comes last, once the container has the slice again.
        if (!m_fruitSlice->getParent()) m_decorContainer->addChild(m_fruitSlice, 4);
        m_fruitSlice->setVisible(false);
        m_fruitSlice->release();
    }
    for (engine::Sprite* hidden : {m_umbrella, m_sticker})
        if (hidden) hidden->setVisible(false);
    // Name and texture are reset together; otherwise next would hand on a straw other than the one
    // shown.
    m_strawName = kFirstStraw;
    if (m_straw) m_straw->setTexture(m_strawName);
}

void JuiceDecoration::onNextClicked(engine::Ref* sender, engine::ui::TouchPhase type) {
    if (type != engine::ui::TouchPhase::ENDED) return;
    DecorationLayer::onNextClicked(sender, type);
    // Visibility decides what is handed on, not the name: the slice's name starts as the first
    // slice while its sprite is hidden, and a reset hides sprites without clearing their names.
    // After picking an umbrella and resetting, the table therefore gets "" for it. If the table
    // fails, a later pick simply sets the name again.
    if (m_sticker && !m_sticker->isVisible()) m_stickerName.clear();
    if (m_umbrella && !m_umbrella->isVisible()) m_umbrellaName.clear();
    if (m_fruitSlice && !m_fruitSlice->isVisible()) m_fruitSliceName.clear();
    engine::Scene* table =
        LastDecoration::createScene(m_stickerName, m_strawName, m_fruitSliceName, m_umbrellaName);
    if (!nextBuilt(table, "JuiceDecoration")) return;
    engine::Director::instance().replaceScene(table);
}
