/*
 * Builds the final table and lets the player decorate it. init lays out all three dishes, using
 * the player's own picture for the one made in this play-through and default pictures for the
 * others. A tab click fills the strip with a category, and a pick from the strip either changes
 * the texture of a sprite already on the table or adds a new movable one. The names of the chosen
 * pictures are remembered along the way, because onNextClicked rebuilds the table on the eat
 * screen from those names. Pictures in the decoration container are removed by a reset, so
 * onYesClickd has to rescue the dishes there.
 */
#include "dish/LastDecoration.h"

#include <iterator>

#include "app/PictureKit.h"
#include "app/RandomHelpers.h"
#include "app/WBVisibleFit.h"
#include "dish/LastEat.h"
#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/render/MenuItem.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "juice/Fruit.h"
#include "recipes/ChooseStep.h"
#include "recipes/EggDecoration.h"
#include "recipes/PancakeDecoration.h"
#include "widgets/DecorAdapter.h"
#include "widgets/VelaHelper.h"
#include "widgets/WBMoveSprite.h"
#include "widgets/ZRGridView.h"

using visibleFit::WBVisibleFit;

// Shared by all instances: the first meat food pick sets it and a confirmed reset clears it.
bool LastDecoration::isShowPlate = false;

// Rows follow the order of the tab icons in init, because a tab click looks its row up by index:
// index 2 is the fruits. The key is what placePick branches on, so a new row needs a branch there
// as well as an icon.
const LastDecoration::TabCategory LastDecoration::kCategories[6] = {
    {"meatfood", 15, "main/category/icon_meatfood/icon_meatfood%d.png",
     "main/category/meatfood/meatfood%d.png"},
    {"dessert", 22, "main/category/icon_dessert/icon_dessert%d.png", "main/category/dessert/dessert%d.png"},
    {"mfruits", 21, "main/category/icon_mfruits/icon_mfruits%d.png", "main/category/mfruits/mfruit%d.png"},
    {"background", 12, "main/category/icon_background/icon_background%d.png",
     "main/category/background/background%d.jpg"},
    {"tablecloth", 12, "main/category/icon_tablecloth/icon_tablecloth%d.png",
     "main/category/tablecloth/tablecloth%d.png"},
    {"toys", 12, "main/category/icon_toys/icon_toys%d.png", "main/category/toys/toys%d.png"},
};

namespace {
/// A sprite put where another one stands (when both exist), added to parent at z.
void atPositionOf(engine::Node* parent, engine::Sprite* sprite, const engine::Sprite* other, float scale,
                  int z) {
    // Callers pass freshly loaded pictures straight in, so a failed load ends here. Without the
    // other sprite the picture is still added, at its default position.
    if (!sprite) return;
    if (other) sprite->setPosition(other->getPosition());
    sprite->setScale(scale);
    parent->addChild(sprite, z);
}
}  // namespace

engine::Scene* LastDecoration::createScene(const std::string& sticker, const std::string& straw,
                                           const std::string& fruitSlice, const std::string& umbrella) {
    engine::Scene* scene = engine::Scene::create();
    // Both the scene and the layer must exist; the caller gets null if either failed.
    LastDecoration* layer = scene ? create(sticker, straw, fruitSlice, umbrella) : nullptr;
    if (!layer) return nullptr;
    scene->addChild(layer, 0);
    return scene;
}

LastDecoration* LastDecoration::create(const std::string& sticker, const std::string& straw,
                                       const std::string& fruitSlice, const std::string& umbrella) {
    return engine::createObject<LastDecoration>(
        [&](LastDecoration* layer) { return layer->init(sticker, straw, fruitSlice, umbrella); });
}

LastDecoration::~LastDecoration() = default;

engine::Sprite* LastDecoration::scaled(engine::Node* parent, const std::string& file, float x, float y,
                                       float scale, int z) {
    return scaledSprite(parent, engine::Sprite::create(file), x, y, scale, z);
}

engine::Sprite* LastDecoration::scaledSprite(engine::Node* parent, engine::Sprite* sprite, float x, float y,
                                             float scale, int z) {
    if (sprite) sprite->setScale(scale);
    return PictureKit::place(parent, sprite, x, y, z);
}

engine::Sprite* LastDecoration::juicePicture(const std::string& file, bool tinted) {
    if (!tinted) return engine::Sprite::create(file);
    const std::vector<int> hsv = Fruit::getInstance()->getHsv();
    // The tint needs three values, hue, saturation and value; with fewer the plain picture is
    // used, so the glass is not left empty.
    if (hsv.size() < 3) {
        engine::log("LastDecoration: the fruit gives no juice colour; \"%s\" stays untinted", file.c_str());
        return engine::Sprite::create(file);
    }
    engine::Image* image = engine::Image::loadFile(file);
    if (!image) return nullptr;
    return VelaHelper::createByhsv(image, hsv[0], hsv[1], hsv[2]);
}

bool LastDecoration::init(const std::string& sticker, const std::string& straw, const std::string& fruitSlice,
                          const std::string& umbrella) {
    // The base init comes first: the grid and the two containers used below are not made here.
    if (!DecorationLayer::init()) return false;
    setBgName(kBackground);
    m_stickerName = sticker;
    m_strawName = straw;
    m_fruitSliceName = fruitSlice;
    m_umbrellaName = umbrella;

    const std::vector<std::string> tabs = {"icon/main/meat food.png",  "icon/main/dessert.png",
                                           "icon/main/fruit.png",      "icon/main/backgrounds.png",
                                           "icon/main/tablecloth.png", "icon/main/toys.png"};
    m_itemAdapter = new DecorAdapter(tabs, tabs);
    m_itemGrid->setAdapter(m_itemAdapter);
    // The number comes from the category table, so tabs and categories stay in step.
    hideTabsFrom(int(std::size(kCategories)));
    // At z 4 the container lies over everything put directly on the layer at z 1 to 3, whatever z
    // its own children have. The dishes go into it and their plates stay on the layer beneath.
    addChild(m_decorContainer, 4);
    addChild(m_topContainer, 5);

    PictureKit::picture(this, kTable, 480, 320, 1);
    // The name also serves as a flag: while it equals kPlacemat, no tablecloth has been picked
    // yet.
    m_placematName = kPlacemat;
    m_placemat = PictureKit::picture(this, m_placematName, 846.5f, 191.5f, 2);
    // The extra plate, the meat food and the toy all start with the plate picture and hidden. A
    // pick gives the last two their own texture and shows them; the extra plate then appears under
    // the meat food at the same spot.
    m_extraPlate = PictureKit::picture(this, kPlate, 452.5f, 346.5f, 2);
    m_meatFood = PictureKit::picture(m_decorContainer, kPlate, 452.5f, 346.5f, 2);
    m_toy = PictureKit::picture(this, kPlate, 880, 370.5f, 2);
    for (engine::Sprite* hidden : {m_extraPlate, m_meatFood, m_toy})
        if (hidden) hidden->setVisible(false);
    m_pancakePlate = scaled(this, PancakeDecoration::pan_Plate, 502.5f, 190, 0.7f, 2);
    m_eggPlate = scaled(this, EggDecoration::egg_Plate, 803.5f, 220, 0.6f, 2);

    // The dish just made is drawn by createDishSprite and has its own position, different from
    // that of the default picture: the pancakes stand at (350, 255) instead of (502.5, 190).
    const int dish = ChooseStep::whichChoose;
    if (dish == ChooseStep::kPancakes)
        m_pancakeDish = scaledSprite(m_decorContainer, createDishSprite(), 350, 255, 0.7f, 2);
    else
        m_pancakeDish = scaled(m_decorContainer, kDefaultPancake, 502.5f, 190, 0.7f, 2);
    if (dish == ChooseStep::kEggs)
        m_eggDish = scaledSprite(m_decorContainer, createDishSprite(), 723, 270, 0.6f, 2);
    else
        m_eggDish = scaled(m_decorContainer, kDefaultEgg, 803.5f, 220, 0.6f, 2);

    engine::Sprite* glass = scaled(this, kGlass, 630, 400, 0.7f, 1);
    // The glass is built in layers: back and juice at z 1, straw and juice front at z 2, sticker
    // at z 3. The glass front goes into the container and so covers them all. It and the fruit
    // slice are kept in members because a reset would otherwise remove them for good.
    if (dish == ChooseStep::kJuice) {
        atPositionOf(this, juicePicture(kJuice, true), glass, 0.7f, 1);
        scaled(this, m_strawName, 600, 465, 0.7f, 2);
        atPositionOf(this, juicePicture(kJuiceFront, true), glass, 0.7f, 2);
        m_glassFront = scaled(m_decorContainer, kGlassFront, 630, 400, 0.7f, 3);
        if (!m_stickerName.empty()) scaled(this, m_stickerName, 630, 400, 0.7f, 3);
        if (!m_fruitSliceName.empty())
            m_fruitSlice = scaled(m_decorContainer, m_fruitSliceName, 570, 500, 0.7f, 1);
        if (!m_umbrellaName.empty()) scaled(this, m_umbrellaName, 700, 485, 0.7f, 1);
    } else {
        atPositionOf(this, engine::Sprite::create(kJuice), glass, 0.7f, 1);
        atPositionOf(this, engine::Sprite::create(kJuiceFront), glass, 0.7f, 3);
        atPositionOf(this, engine::Sprite::create(kGlassFront), glass, 0.7f, 3);
        scaled(this, kDefaultStraw, 600, 465, 0.7f, 2);
    }

    const engine::Size visible = engine::Director::instance().getVisibleSize();
    // In a view of 960 by 640 this is 510 wide and 460 high, reaching from (450, 140) to (960,
    // 600).
    m_dropRect = engine::Rect(450, 140, visible.width - 450, visible.height - 180);
    return true;
}

void LastDecoration::onListViewClick(int tag, engine::MenuItem* item, int index) {
    DecorationLayer::onListViewClick(tag, item, index);
    // A hidden strip is emptied, the category kept.
    fillStrip(m_itemGrid->isVisible() ? categoryAt(kCategories, index) : nullptr);
}

void LastDecoration::enableNext() {
    enableNextWhenLanded();
}

void LastDecoration::flyFromCell(engine::Sprite* sprite, engine::MenuItem* cell, float x, float y, int z,
                                 bool add) {
    // The sprite starts at the clicked cell and flies to (x, y). Pass add as false for a sprite
    // already on the table and true for a new one.
    const engine::Vec2 start = cellStartPoint(cell);
    showSprite(sprite, x, y, start.x, start.y, z, add);
}

void LastDecoration::onGridViewClicked(int tag, engine::MenuItem* item, int index) {
    DecorationLayer::onGridViewClicked(tag, item, index);
    // Switched off before anything flies, so the eat screen cannot be opened with a picture still
    // on its way.
    if (m_nextButton) m_nextButton->setEnabled(false);
    placePick(item, index);
    // Next waits only for a picture in flight: a pick whose picture could not
    // be loaded (nothing flies) leaves it working.
    enableNextWhenLanded();
}

void LastDecoration::placePick(engine::MenuItem* item, int index) {
    // The category is the one the last tab click stored, not something taken from the clicked
    // cell; with none chosen the pick does nothing.
    const TabCategory* category = categoryNamed(kCategories, m_categoryKey);
    if (!category) return;
    const std::string picture = PictureKit::numbered(category->picturePattern, index);
    const std::string key = category->key;
    if (key == "meatfood") {
        if (!m_meatFood) return;
        // Only the first pick shows the plate; later ones swap the texture of the same sprite, so
        // there is one meat food at a time.
        if (!m_meatFood->isVisible()) {
            m_meatFood->setVisible(true);
            if (m_extraPlate) m_extraPlate->setVisible(true);
            isShowPlate = true;
        }
        m_meatFood->setTexture(picture);
        flyFromCell(m_meatFood, item, 452.5f, 346.5f, 2, false);
    } else if (key == "dessert" || key == "mfruits") {
        // Two draws in this order: x first, then y.
        const int r1 = randomRaw();
        const int r2 = randomRaw();
        const bool dessert = key == "dessert";
        // Spreads the landing points. For draws of zero or more, desserts land at x 708.5 to 907.5
        // and y 320.5 to 419.5, fruits at x 530 to 729 and y 140 to 239. A first draw of 1234
        // leaves 34, giving 742.5 for a dessert and 564 for a fruit.
        const float x = dessert ? 758.5f + (r1 % 200 - 50) : 530 + r1 % 200;
        const float y = dessert ? 370.5f + (r2 % 100 - 50) : 140 + r2 % 100;
        // Each pick makes a new sprite, so desserts and fruits pile up, unlike the other
        // categories.
        flyFromCell(wbSprite::MoveSprite::create(picture, m_dropRect), item, x, y, 4, true);
    } else if (key == "background") {
        if (m_bgSprite) m_bgSprite->setTexture(picture);
        m_bgName = picture;
    } else if (key == "tablecloth") {
        if (m_placemat) {
            // The starting placemat lies at the side; the first tablecloth moves the sprite to the
            // middle. This must be tested before the name is overwritten below.
            if (m_placematName == kPlacemat) WBVisibleFit::setPosition(m_placemat, 480, 200);
            m_placemat->setTexture(picture);
        }
        m_placematName = picture;
    } else if (key == "toys") {
        if (!m_toy) return;
        if (!m_toy->isVisible()) m_toy->setVisible(true);
        m_toy->setTexture(picture);
        // The name is kept for the eat screen, which is given file names and not sprites.
        m_toyName = picture;
        flyFromCell(m_toy, item, 880, 370.5f, 1, false);
    }
}

void LastDecoration::onYesClickd(engine::Ref* dialog) {
    const bool juice = ChooseStep::whichChoose == ChooseStep::kJuice;
    // Emptying the decoration container must not destroy the table's own pictures.
    struct Kept {
        engine::Sprite* sprite;
        int z;
    };
    // Each z here is the one used if the sprite has to be put back into the container.
    std::vector<Kept> kept = {{m_meatFood, 2}, {m_pancakeDish, 2}, {m_eggDish, 2}};
    if (juice) {
        kept.push_back({m_glassFront, 3});
        if (!m_fruitSliceName.empty()) kept.push_back({m_fruitSlice, 2});
    }
    for (const Kept& k : kept)
        if (k.sprite) k.sprite->retain();
    // The base call empties the container; the references taken above keep the listed sprites
    // alive through it.
    DecorationLayer::onYesClickd(dialog);

    m_placematName = kPlacemat;
    if (m_placemat) {
        WBVisibleFit::setPosition(m_placemat, 846.5f, 191.5f);
        m_placemat->setTexture(m_placematName);
    }
    // The toy's name is left alone here; onNextClicked clears it when it finds the toy hidden.
    for (engine::Sprite* hidden : {m_meatFood, m_extraPlate, m_toy})
        if (hidden) hidden->setVisible(false);
    for (const Kept& k : kept) {
        if (!k.sprite) continue;
        // Only sprites that lost their parent are added again. Adding comes before the release,
        // since the extra reference may be the last one holding the sprite.
        if (!k.sprite->getParent()) m_decorContainer->addChild(k.sprite, k.z);
        k.sprite->release();
    }
    isShowPlate = false;
}

void LastDecoration::onNextClicked(engine::Ref* sender, engine::ui::TouchPhase type) {
    if (type != engine::ui::TouchPhase::ENDED) return;
    DecorationLayer::onNextClicked(sender, type);
    engine::Scene* scene = engine::Scene::create();
    // A toy hidden by a reset, or never picked, must not turn up on the eat screen.
    if (m_toy && !m_toy->isVisible()) m_toyName.clear();
    LastEat* eat = scene ? LastEat::create(m_bgName, kEatCover, m_placematName, m_umbrellaName, m_strawName,
                                           m_stickerName, m_toyName)
                         : nullptr;
    // A failed scene and a failed eat layer are both reported as null, and this screen then stays
    // in front.
    if (!nextBuilt(eat ? scene : nullptr, "LastDecoration")) return;
    // Capturing this works because pushScene keeps the current scene on the stack below the new
    // one, so the layer is still there when the player comes back.
    eat->setBackListener([this] { afterBack(); });
    scene->addChild(eat);
    engine::Director::instance().pushScene(scene);
}

void LastDecoration::afterBack() {
    enableNext();
}
