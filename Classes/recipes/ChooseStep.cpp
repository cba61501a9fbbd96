/*
 * Lets the player pick a dish and starts its recipe. init builds the row and schedules update,
 * which slides it into place and then unschedules itself. Taps keep the picked index in
 * m_selected, and the next button passes that index to startRecipe. whichChoose is static, so the
 * picked dish outlasts this screen.
 */
#include "recipes/ChooseStep.h"

#include <vector>

#include "app/AudioUtil.h"
#include "app/GameControl.h"
#include "app/PictureKit.h"
#include "app/WBVisibleFit.h"
#include "engine/base/Log.h"
#include "engine/render/MenuItem.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Widget.h"
#include "juice/JuiceMakerScene.h"
#include "juice/MyChooseStep.h"
#include "recipes/EggStep1.h"
#include "recipes/PancakeStep1.h"
#include "widgets/MyAdapter.h"
#include "widgets/ZRGridView.h"

int ChooseStep::whichChoose = ChooseStep::kPancakes;

engine::Scene* ChooseStep::createScene() {
    engine::Scene* scene = engine::Scene::create();
    if (!scene) return nullptr;
    if (ChooseStep* layer = ChooseStep::create()) scene->addChild(layer);
    return scene;
}

bool ChooseStep::init() {
    if (!StepLayer::init("")) return false;
    PictureKit::picture(this, "choose/choose_bg.png", 480, 320, 1);

    MyAdapter* adapter = new MyAdapter({"choose/eggs.png", "choose/juice.png", "choose/pancake.png"}, {});
    adapter->autorelease();
    adapter->setHaveThings(true);

    const engine::Size visible = engine::Director::instance().getVisibleSize();
    m_gridView = ZRGridView::create(engine::Size(visible.width, kRowHeight));
    // update and checkMark use the grid without a test, so init has to fail here, before updates
    // are scheduled.
    if (!m_gridView) return false;
    m_gridView->setName("dish_row");
    m_gridView->setDirection(engine::ScrollView::Direction::HORIZONTAL);
    m_gridView->setItemClickCall(
        [this](int gridTag, engine::MenuItem* item, int index) { onListViewClicked(gridTag, item, index); });
    m_gridView->m_rows = 1;
    m_gridView->m_marginLeft = 50;
    m_gridView->m_marginRight = 50;
    visibleFit::WBVisibleFit::setPosition(m_gridView, 480, 300);
    m_gridView->setAdapter(adapter);
    // Laying the cells out puts the row at rest: it starts 500 points to the left.
    m_gridView->m_scrollView->setContentOffset(engine::Vec2(m_listOffset, 0));
    addChild(m_gridView, 3);
    // Scrolling by hand is off during the slide, as update sets the offset itself; update turns it
    // on at the end.
    m_gridView->setScrollEnable(false);
    scheduleUpdate();
    return true;
}

void ChooseStep::update(float) {
    m_listOffset += kOffsetStep;
    // Ten steps of 50 bring -500 to 0. The clamp makes the last offset exactly 0 for other step
    // sizes too, which the test below relies on to end the updates.
    if (m_listOffset >= 0) m_listOffset = 0;
    m_gridView->m_scrollView->setContentOffset(engine::Vec2(m_listOffset, 0));
    if (m_listOffset != 0) return;
    unscheduleUpdate();
    m_gridView->setScrollEnable(true);
}

engine::Node* ChooseStep::checkMark(int index) const {
    // Catches the -1 that stands for no pick yet, so the first tap finds no old mark to hide.
    if (index < 0 || index >= static_cast<int>(m_gridView->m_cells.size())) return nullptr;
    return m_gridView->m_cells.at(index)->getChildByTag(MyAdapter::kCheckMarkTag);
}

void ChooseStep::onListViewClicked(int, engine::MenuItem* item, int index) {
    // The old mark is hidden before the new one is shown, so a second tap on the same dish leaves
    // it marked.
    if (engine::Node* old = checkMark(m_selected)) old->setVisible(false);
    if (item) {
        if (engine::ParticleSystem* burst = engine::ParticleSystem::create(kPickParticles)) {
            const engine::Size size = item->getContentSize();
            burst->setPosition(size.width / 2, size.height / 2);
            item->addChild(burst, 10);
        }
    }
    AudioUtil::getInstance()->playEffect(kPickSound, false);
    if (engine::Node* mark = checkMark(index)) mark->setVisible(true);
    // Read before m_selected changes: next is offered at the first pick only, and later picks just
    // change the dish.
    const bool first = m_selected == -1;
    m_selected = index;
    if (first) showNextBtn();
}

void ChooseStep::onNextClicked(engine::Ref* sender, engine::ui::TouchPhase type) {
    StepLayer::onNextClicked(sender, type);
    if (type != engine::ui::TouchPhase::ENDED) return;
    if (m_selected < kEggs || m_selected > kPancakes) return;
    if (startRecipe(m_selected)) return;
    engine::log("ChooseStep: the recipe %d could not be started", m_selected);
    // After a failed start the player stays on this screen, so next must work for another try.
    if (m_nextButton) m_nextButton->setEnabled(true);
}

bool ChooseStep::startRecipe(int dish) {
    if (dish == kJuice) {
        MyChooseStep* step = MyChooseStep::create();
        JuiceMakerScene* juice = step ? JuiceMakerScene::create(step) : nullptr;
        if (!juice) return false;
        // Recorded only once the first screen exists, so a failed start keeps the former dish.
        whichChoose = dish;
        GameControl* control = GameControl::getInstance();
        // The scene is handed over before change is called to carry out the switch.
        control->setNextScene(juice);
        control->change(false, true);
        return true;
    }
    engine::Scene* first = dish == kEggs ? EggStep1::createScene() : PancakeStep1::createScene();
    if (!first) return false;
    whichChoose = dish;
    engine::Director::instance().replaceScene(first);
    return true;
}
