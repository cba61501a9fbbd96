/*
 * Shows the mould column and turns a tap on it into the static shape_Name, from which the later
 * egg screens build their picture paths. init fills the names and the icons in the same order, so
 * a tapped index leads straight to its name. The first pick reveals the preview and the next
 * button, and next swaps in the pan step. The name outlives the scene, while m_picked starts at -1
 * in each new one.
 */
#include "recipes/EggStep1.h"

#include <cstdio>
#include <vector>

#include "app/AudioUtil.h"
#include "app/PictureKit.h"
#include "app/SceneWith.h"
#include "app/WBVisibleFit.h"
#include "engine/actions/MoveBy.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "recipes/EggStep2.h"
#include "widgets/MyAdapter.h"
#include "widgets/ZRGridView.h"

using visibleFit::WBVisibleFit;

std::string EggStep1::shape_Name = "bear";

const char* const EggStep1::kShapes[kShapeCount] = {"bear",    "cicle",  "diamond", "duck",
                                                    "flower",  "heart",  "leaf",    "mushroom",
                                                    "penguin", "rabbit", "star",    "tortoise"};

// A pattern without %d leaves the stage argument unused, so one call serves both kinds:
// "eggs/step3/%s%d.png" with "bear" and 3 gives "eggs/step3/bear3.png". Results are cut at 159
// characters.
std::string EggStep1::shapePicture(const char* pattern, const std::string& shape, int stage) {
    char text[160];
    std::snprintf(text, sizeof text, pattern, shape.c_str(), stage);
    return text;
}

engine::Scene* EggStep1::createScene() {
    return sceneWith<EggStep1>();
}

bool EggStep1::init() {
    if (!StepLayer::init("")) return false;
    PictureKit::picture(this, "eggs/step1/bg1.jpg", 480, 320, 1);
    PictureKit::picture(this, "eggs/step1/pan.png", 487, 269, 2);
    PictureKit::picture(this, "eggs/step2/btn_off.png", 692, 145, 2);
    m_preview = PictureKit::picture(this, "eggs/step1/bear.png", 478.5f, 400, 3);
    if (m_preview) m_preview->setVisible(false);

    engine::Sprite* banner = engine::Sprite::create("home/banner1.png");
    if (banner) {
        banner->setAnchorPoint(engine::Vec2(0, 0.5f));
        WBVisibleFit::setPosition(banner, -220, 320, false, false, true);
        addChild(banner, 1);
    }

    std::vector<std::string> icons;
    for (int i = 0; i < kShapeCount; ++i) {
        m_shapeNames[i] = kShapes[i];
        icons.push_back(shapePicture(kIconPattern, m_shapeNames[i]));
    }
    MyAdapter* adapter = new MyAdapter(icons, {});
    // Autoreleased before the grid exists, so the early return below has nothing to free.
    adapter->autorelease();

    const engine::Size visible = engine::Director::instance().getVisibleSize();
    m_gridView = ZRGridView::create(engine::Size(139, visible.height));
    if (!m_gridView) return false;
    m_gridView->setName("shape_column");
    WBVisibleFit::setPosition(m_gridView, -110, 320, false, false, true);
    m_gridView->setDirection(engine::ScrollView::Direction::VERTICAL);
    m_gridView->setItemClickCall(
        [this](int gridTag, engine::MenuItem* item, int index) { onListViewClicked(gridTag, item, index); });
    m_gridView->m_columns = 1;
    m_gridView->m_vSpacing = 30;
    m_gridView->m_marginTop = 50;
    m_gridView->m_marginBottom = 100;
    m_gridView->setScrollCallback(this);
    m_gridView->setAdapter(adapter);
    addChild(m_gridView, 9);

    // Both start left of the screen and move by the same amount to stay together: the column from
    // -110 to 90, the banner's left edge from -220 to -20.
    const engine::Vec2 slide(kSlideX, 0);
    m_gridView->runAction(engine::MoveBy::create(kSlideSeconds, slide));
    if (banner) banner->runAction(engine::MoveBy::create(kSlideSeconds, slide));
    return true;
}

void EggStep1::onListViewClicked(int, engine::MenuItem*, int index) {
    if (index < 0 || index >= kShapeCount) return;
    // Tested before m_picked is overwritten, as -1 marks the first pick; later picks only change
    // the picture and the name.
    if (m_picked == -1) {
        if (m_preview) m_preview->setVisible(true);
        showNextBtn();
    }
    m_picked = index;
    shape_Name = m_shapeNames[index];
    PictureKit::show(m_preview, shapePicture(kMouldPattern, shape_Name));
    AudioUtil::getInstance()->playEffect(kSelectSound, false);
}

void EggStep1::onNextClicked(engine::Ref* sender, engine::ui::TouchPhase type) {
    StepLayer::onNextClicked(sender, type);
    if (type != engine::ui::TouchPhase::ENDED) return;
    engine::Scene* next = EggStep2::createScene();
    if (nextBuilt(next, "EggStep1")) engine::Director::instance().replaceScene(next);
}
