/*
 * Runs the decoration screen for the fried egg on top of DecorationLayer. A tab tap fills the
 * strip from kCategories, and a tap in the strip either changes the plate or adds a sticker that
 * can be dragged. The plate lies on the layer itself, below the container that holds the egg.
 * egg_Plate records the plate picture in a static string, so it must change together with m_plate.
 */
#include "recipes/EggDecoration.h"

#include <vector>

#include "app/PictureKit.h"
#include "app/RandomHelpers.h"
#include "app/SceneWith.h"
#include "dish/LastDecoration.h"
#include "engine/render/MenuItem.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Widget.h"
#include "recipes/EggStep1.h"
#include "widgets/DecorAdapter.h"
#include "widgets/WBMoveSprite.h"
#include "widgets/ZRGridView.h"

std::string EggDecoration::egg_Plate = EggDecoration::kStartPlate;

// The rows must keep the order of the icon list in init, because a tab's index picks its row. The
// name "plates" is also compared in onGridViewClicked.
const EggDecoration::TabCategory EggDecoration::kCategories[kCategoryCount] = {
    {"meats", 20, "eggs/category/icon_meats/icon_meats%d.png", "eggs/category/meats/meats%d.png"},
    {"fruits", 20, "eggs/category/icon_fruits/icon_fruits%d.png", "eggs/category/fruits/fruits%d.png"},
    {"candy", 31, "eggs/category/icon_candy/icon_candy%d.png", "eggs/category/candy/candy%d.png"},
    {"face", 20, "eggs/category/icon_face/icon_face%d.png", "eggs/category/face/face%d.png"},
    {"plates", 20, "eggs/category/icon_plates/icon_plates%d.png", "eggs/category/plates/plates%d.png"},
};

engine::Scene* EggDecoration::createScene() {
    return sceneWith<EggDecoration>();
}

bool EggDecoration::init() {
    if (!DecorationLayer::init()) return false;
    setBgName(kBackground);

    const std::vector<std::string> icons = {"icon/meats.png", "icon/fruits.png", "icon/candy.png",
                                            "icon/face.png", "icon/plates.png"};
    m_itemAdapter = new DecorAdapter(icons, icons);
    m_itemGrid->setAdapter(m_itemAdapter);
    hideTabsFrom(kCategoryCount);

    addChild(m_decorContainer, 4);
    addChild(m_topContainer, 5);
    // The plate shown and the plate recorded for the table start together.
    egg_Plate = kStartPlate;
    m_plate = PictureKit::picture(this, egg_Plate, kPlateX, kPlateY, 1);
    m_egg = PictureKit::picture(m_decorContainer, EggStep1::chosenPicture(kEggPattern), 608, 233.5f, 1);
    if (!m_plate || !m_egg) return false;
    m_plate->setName("plate");
    m_egg->setName("egg");

    const engine::Size visible = engine::Director::instance().getVisibleSize();
    // With a visible size of 960 by 640 this spans x 500 to 760 and y 140 to 480.
    m_dragRect = engine::Rect(500, 140, visible.width - 700, visible.height - 300);
    m_dropRect = m_dragRect;
    return true;
}

void EggDecoration::onListViewClick(int tag, engine::MenuItem* item, int index) {
    DecorationLayer::onListViewClick(tag, item, index);
    // The base class has handled the tap by now; if the strip is hidden after that, there is
    // nothing to fill.
    if (!m_itemGrid->isVisible()) return;
    fillStrip(categoryAt(kCategories, index));
}

void EggDecoration::onGridViewClicked(int, engine::MenuItem* item, int index) {
    // Next stays off while something is on its way, so the screen is not left in mid-flight.
    if (m_nextButton) m_nextButton->setEnabled(false);
    const engine::Vec2 start = cellStartPoint(item);
    // Scatters the stickers round the egg at (608, 233.5): random values of 250 and 80 give the
    // point (558, 263.5).
    const float x = 508 + randomRaw() % 200;
    const float y = 233.5f + (randomRaw() % 100 - 50);

    const TabCategory* category = categoryNamed(kCategories, m_categoryKey);
    if (!category) return;
    const std::string picture = PictureKit::numbered(category->picturePattern, index);
    if (m_categoryKey == "plates") {
        // A plate is swapped in place instead of becoming a sticker, so there is one plate at a
        // time.
        PictureKit::show(m_plate, picture);
        showParticle(kPlateX, kPlateY);
        egg_Plate = picture;
        enableNextWhenLanded();
        return;
    }
    wbSprite::MoveSprite* sticker = wbSprite::MoveSprite::create(picture, m_dragRect);
    if (!sticker) {
        enableNextWhenLanded();
        return;
    }
    showSprite(sticker, x, y, start.x, start.y, 2, true);
}

void EggDecoration::onYesClickd(engine::Ref* dialog) {
    // The extra reference keeps the egg alive should the base class take it out of its container
    // while clearing. It is then put back, and the release restores the count.
    m_egg->retain();
    DecorationLayer::onYesClickd(dialog);
    if (!m_egg->getParent()) m_decorContainer->addChild(m_egg, 1);
    m_egg->release();
    egg_Plate = kStartPlate;
    PictureKit::show(m_plate, egg_Plate);
}

void EggDecoration::onNextClicked(engine::Ref* sender, engine::ui::TouchPhase type) {
    if (type != engine::ui::TouchPhase::ENDED) return;
    DecorationLayer::onNextClicked(sender, type);
    // No sticker, the first straw, no fruit slice, no umbrella for the table's glass.
    engine::Scene* table = LastDecoration::createScene("", kFirstStraw, "", "");
    // The scene is replaced only when the table could be built; otherwise this screen stays.
    if (!nextBuilt(table, "EggDecoration")) return;
    engine::Director::instance().replaceScene(table);
}
