/*
 * Turns a tap on a tab and then on a grid cell into a change of the dish. onListViewClick fills
 * the grid from a row of kCategories, and onGridViewClicked uses the row's key to choose what is
 * placed or swapped. The names of the background, plate, tablecloth and side plate are kept beside
 * the sprites, because onNextClicked hands names, not sprites, to PancakeEat. The finished eat
 * scene is held by a callback until the ads loading screen runs it.
 */
#include "recipes/PancakeDecoration.h"

#include <memory>

#include "app/PictureKit.h"
#include "app/RandomHelpers.h"
#include "app/SceneWith.h"
#include "app/WBVisibleFit.h"
#include "engine/actions/CallBack.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/render/MenuItem.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Widget.h"
#include "recipes/DrinkMode.h"
#include "recipes/PancakeEat.h"
#include "services/AdLoadingLayerBase.h"
#include "services/AdsLoadingLayer.h"
#include "widgets/DecorAdapter.h"
#include "widgets/ShadeSprite.h"
#include "widgets/TouchScaleRoteComponent.h"
#include "widgets/WBMoveSprite.h"
#include "widgets/ZRGridView.h"

using visibleFit::WBVisibleFit;

// Static, so the value outlives this screen. A plate tap and the reset in onYesClickd write it
// together with m_plateName.
std::string PancakeDecoration::pan_Plate = PancakeDecoration::kStartPlate;

// The tab index picks the row and the key picks the branch in onGridViewClicked, so a key renamed
// here must be renamed there too. The cell index fills the %d: cell 3 of the plates gives
// "pancake/category/plate/plate3.png".
const PancakeDecoration::TabCategory PancakeDecoration::kCategories[8] = {
    {"syrup", 20, "pancake/icon_category/icon_syrup/icon_syrup%d.png", "pancake/category/syrup/syrup%d.png"},
    {"chips", 20, "pancake/icon_category/icon_chips/icon_chips%d.png", "pancake/category/chips/chips%d.png"},
    {"candy", 20, "pancake/icon_category/icon_candies/icon_candies%d.png",
     "pancake/category/candies/candies%d.png"},
    {"fruits", 21, "pancake/icon_category/icon_fruits/icon_fruits%d.png",
     "pancake/category/fruits/fruits%d.png"},
    {"plates", 19, "pancake/icon_category/icon_plate/icon_plate%d.png", "pancake/category/plate/plate%d.png"},
    {"drink", 30, "pancake/icon_category/icon_drinks/icon_drinks%d.png",
     "pancake/category/drinks/drinks%d.png"},
    {"tablecloth", 20, "pancake/icon_category/icon_tablecloth/icon_tablecloth%d.png",
     "pancake/category/tablecloth/tablecloth%d.png"},
    {"background", 20, "pancake/icon_category/icon_bg/icon_bg%d.png", "pancake/category/bg/bg%d.jpg"},
};

engine::Scene* PancakeDecoration::createScene() {
    return sceneWith<PancakeDecoration>();
}

bool PancakeDecoration::init() {
    if (!DecorationLayer::init()) return false;
    DrinkMode::getInstance()->createDinkNode(-1);
    m_sidePlate = m_chips = nullptr;
    m_drink = nullptr;
    m_sidePlateName.clear();
    m_plateName = kStartPlate;
    m_tableclothName = kStartTablecloth;
    setBgName(kStartBackground);

    const std::vector<std::string> icons = {"icon/syrup.png",  "icon/face.png",  "icon/butter.png",
                                            "icon/fruits.png", "icon/candy.png", "icon/plates.png"};
    m_itemAdapter = new DecorAdapter(icons, icons);
    if (m_itemGrid) m_itemGrid->setAdapter(m_itemAdapter);

    PictureKit::picture(this, "pancake/0/table.png", 480, 159.5f, 1);
    m_tablecloth = PictureKit::picture(this, m_tableclothName, 480, 178, 1);
    // At z 4 and 5 the containers stay above the table, tablecloth and plate at z 1 and the side
    // plate at z 2, whenever those are added.
    addChild(m_decorContainer, 4);
    addChild(m_topContainer, 5);
    m_plate = PictureKit::picture(this, m_plateName, 498, 242, 1);
    m_pancake = PictureKit::picture(m_decorContainer, "pancake/2/pancake2.png", 498, 242, 1);
    m_syrup = PictureKit::picture(m_decorContainer, "pancake/category/syrup/syrup0.png", 498, 275, 2);
    if (m_syrup) {
        // The anchor lies near the top edge, so the vertical scaling in pourSyrup makes the syrup
        // grow downwards from there.
        m_syrup->setAnchorPoint(engine::Vec2(0.5f, 0.96f));
        m_syrup->setVisible(false);
    }
    const engine::Size visible = engine::Director::instance().getVisibleSize();
    // A visible size of 960 x 640 gives a rectangle at (350, 140) that is 410 wide and 340 high.
    // Candy and fruit pieces are created with it.
    m_dragRect = engine::Rect(350, 140, visible.width - 550, visible.height - 300);
    m_dropRect = m_dragRect;
    return true;
}

void PancakeDecoration::onListViewClick(int tag, engine::MenuItem* item, int index) {
    DecorationLayer::onListViewClick(tag, item, index);
    const TabCategory* category = categoryAt(kCategories, index);
    // The base handler has run by now, so this tests the grid as the tap left it.
    if (!m_itemGrid || !m_itemGrid->isVisible() || !category) return;
    fillStrip(category);
    // The shift of 400 to the left is relative to where the content stands now, so it has to come
    // after fillStrip.
    if (m_itemGrid->m_scrollView) {
        if (engine::Node* content = m_itemGrid->m_scrollView->getContainer())
            content->setPosition(content->getPosition() - engine::Vec2(400, 0));
    }
}

void PancakeDecoration::enableNext() {
    enableNextWhenLanded();
}

// Next is switched off first. The chips, plate, background, tablecloth and drink branches ask for
// it again at once, syrup does so when its half-second pour ends, and a candy or fruit piece is
// handed to showSprite instead.
void PancakeDecoration::onGridViewClicked(int, engine::MenuItem* item, int index) {
    if (m_nextButton) m_nextButton->setEnabled(false);
    m_categoryTabs.resetState();
    // Every tap draws the landing point, x first, whatever it places.
    const engine::Vec2 start = cellStartPoint(item);
    // With a raw value that is not negative, x falls in 398 to 597 and y in 192 to 291; a raw 250
    // gives x 448.
    const float x = 398 + randomRaw() % 200;
    const float y = 192 + randomRaw() % 100;
    const TabCategory* category = categoryNamed(kCategories, m_categoryKey);
    if (!category) return;
    const std::string picture = PictureKit::numbered(category->picturePattern, index);
    const std::string key = category->key;
    if (key == "chips") {
        placeChips(picture);
    } else if (key == "fruits" || key == "candy") {
        placePiece(picture, start, engine::Vec2(x, y));
    } else if (key == "syrup") {
        pourSyrup(picture);
    } else if (key == "plates") {
        PictureKit::show(m_plate, picture);
        pan_Plate = m_plateName = picture;
        showParticle(498, 242);
        enableNext();
    } else if (key == "background") {
        PictureKit::show(m_bgSprite, picture);
        m_bgName = picture;
        enableNext();
    } else if (key == "tablecloth") {
        PictureKit::show(m_tablecloth, picture);
        m_tableclothName = picture;
        enableNext();
        showParticle(480, 178);
    } else if (key == "drink") {
        placeDrink(index);
    }
}

void PancakeDecoration::placeChips(const std::string& picture) {
    // The first chips tap makes the side plate and later taps keep it. The name set here is also
    // what makes PancakeEat draw a side plate, since it skips an empty one.
    if (!m_sidePlate) {
        m_sidePlateName = kSidePlate;
        m_sidePlate = PictureKit::picture(this, m_sidePlateName, 200, 351, 2);
    }
    if (m_chips) m_chips->removeFromParent();
    m_chips = PictureKit::picture(m_decorContainer, picture, 200, 351, 2);
    // The chips hang in m_decorContainer and the side plate on this layer, so the copied position
    // fits as long as both share the same origin.
    if (m_chips && m_sidePlate) m_chips->setPosition(m_sidePlate->getPosition());
    enableNext();
    showParticle(200, 351);
}

void PancakeDecoration::placePiece(const std::string& picture, const engine::Vec2& start,
                                   const engine::Vec2& landing) {
    wbSprite::MoveSprite* piece = wbSprite::MoveSprite::create(picture, m_dragRect);
    if (!piece) return;
    // The component is optional: if it cannot be created, the piece is still placed without it.
    if (TouchScaleRoteComponent* frame = TouchScaleRoteComponent::create()) piece->addComponent(frame);
    showSprite(piece, landing.x, landing.y, start.x, start.y, 2, true);
}

void PancakeDecoration::pourSyrup(const std::string& picture) {
    if (!m_syrup) return;
    if (!m_syrup->isVisible()) m_syrup->setVisible(true);
    m_syrup->setTexture(picture);
    // At z 1 the syrup lies under the chips at z 2, so pouring after placing them does not cover
    // them.
    m_decorContainer->reorderChild(m_syrup, 1);
    m_syrup->setScale(1, 0.5f);
    WBVisibleFit::setPosition(m_syrup, 503, 435);
    // Ends a pour still running from an earlier tap. Otherwise two scale actions would work on the
    // same sprite and the older one would call enableNext too early.
    m_syrup->stopAllActions();
    m_syrup->runAction(engine::Sequence::create(engine::ScaleTo::create(0.5f, 1, 1),
                                                engine::CallBack::create([this] { enableNext(); })));
    showParticle(498, 275);
}

void PancakeDecoration::placeDrink(int index) {
    if (m_drink) m_drink->removeFromParent();
    m_drink = DrinkMode::getInstance()->createDinkNode(index);
    if (m_drink) addChild(m_drink, DrinkMode::kZOrder);
    enableNext();
    showParticle(DrinkMode::kX, DrinkMode::kY);
}

void PancakeDecoration::onYesClickd(engine::Ref* dialog) {
    DrinkMode::getInstance()->createDinkNode(-1);
    // The drink is a child of this layer, not of m_decorContainer, so it is taken off separately.
    if (m_drink) m_drink->removeFromParent();
    m_drink = nullptr;
    if (m_syrup) m_syrup->setVisible(false);
    // The extra references keep the syrup and pancake alive even if the base reset removes them
    // from their container. Afterwards each goes back only if it has lost its parent, at its z
    // from init, and the reference is given up again.
    engine::Sprite* kept[2] = {m_syrup, m_pancake};
    for (engine::Sprite* sprite : kept)
        if (sprite) sprite->retain();
    DecorationLayer::onYesClickd(dialog);
    if (m_syrup) {
        if (!m_syrup->getParent()) m_decorContainer->addChild(m_syrup, 2);
        m_syrup->release();
    }
    if (m_pancake) {
        if (!m_pancake->getParent()) m_decorContainer->addChild(m_pancake, 1);
        m_pancake->release();
    }
    m_tableclothName = kStartTablecloth;
    PictureKit::show(m_tablecloth, m_tableclothName);
    pan_Plate = m_plateName = kStartPlate;
    PictureKit::show(m_plate, m_plateName);
    if (m_sidePlate) m_sidePlate->removeFromParent();
    // Both pointers are cleared so that the next chips tap makes a new side plate and does not
    // touch the old chips.
    m_sidePlate = m_chips = nullptr;
    m_sidePlateName.clear();
}

void PancakeDecoration::onNextClicked(engine::Ref* sender, engine::ui::TouchPhase type) {
    if (type != engine::ui::TouchPhase::ENDED) return;
    // Set before the base handler runs, and cleared below only when the eat scene could not be
    // built, so the player can try again.
    m_touchLocked = true;
    DecorationLayer::onNextClicked(sender, type);
    PancakeEat* eat = PancakeEat::create(m_bgName, kCover, m_plateName, m_tableclothName, m_sidePlateName);
    engine::Scene* scene = eat ? engine::Scene::create() : nullptr;
    // A failed PancakeEat also leaves the scene null, so this one test covers both failures and
    // eat can be used freely after it.
    if (!nextBuilt(scene, "PancakeDecoration")) {
        m_touchLocked = false;
        return;
    }
    eat->setBackListener([this] { afterBack(); });
    scene->addChild(eat);
    // Set before showAds, so the task is in place however soon the loading screen finishes.
    AdLoadingLayerBase::loadingDoneCallback = pushEatScene(scene);
    AdsLoadingLayer::showAds(true);
}

// The retain keeps the scene alive while it waits outside the director. The shared pointer's
// deleter gives that reference back when the last copy of the closure goes, whether the task ran
// or was replaced unused.
std::function<void()> PancakeDecoration::pushEatScene(engine::Scene* scene) {
    scene->retain();
    std::shared_ptr<engine::Scene> held(scene, [](engine::Scene* s) { s->release(); });
    return [held] {
        // A copy first: clearing the callback destroys this closure.
        std::shared_ptr<engine::Scene> next = held;
        AdLoadingLayerBase::loadingDoneCallback = nullptr;
        // Pushing instead of replacing keeps this screen and its dish underneath, ready for
        // afterBack.
        engine::Director::instance().pushScene(next.get());
    };
}

void PancakeDecoration::afterBack() {
    enableNext();
}
