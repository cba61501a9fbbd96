// Check marks as a player sees them: on the picked dish, the picked fruit and
// the finished tool, each within its own picture, covering none beside it.

#include "../recipes/RoadFixture.h"
#include "app/BaseScene.h"
#include "juice/ClassCreat.h"
#include "juice/JuiceMakerScene.h"
#include "juice/MyChooseStep.h"
#include "juice/RepairStepLayer.h"
#include "juice/RepairThing.h"
#include "juice/RepairTool.h"
#include "juice/ToolAdapter.h"
#include "widgets/MyAdapter.h"
#include "widgets/ZRGridView.h"

namespace {

using engine::Harness;
using engine::Rect;
using engine::Vec2;

// Adds the geometry that the three tests share: both pictures are turned into world boxes, because
// a mark and the node it sits on have different local coordinates.
class CheckMarks : public RoadTest {
  protected:
    /// The node's picture in world coordinates.
    static Rect worldBox(const engine::Node* n) {
        // Converting two opposite corners takes the scale of the node and its parents into
        // account. Two corners are enough while the node is not rotated or skewed.
        const Vec2 low = n->convertToWorldSpace(Vec2(0, 0));
        const Vec2 high = n->convertToWorldSpace(Vec2(n->getContentSize().width, n->getContentSize().height));
        // A mirrored node swaps its corners; taking the minimum and the absolute difference still
        // gives a box with a positive size.
        return Rect(std::min(low.x, high.x), std::min(low.y, high.y), std::fabs(high.x - low.x),
                    std::fabs(high.y - low.y));
    }
    // Half a unit of slack on each side absorbs rounding: an outer box from 100 to 200 accepts an
    // inner one from 99.5 to 200.5.
    static bool within(const Rect& inner, const Rect& outer) {
        return inner.getMinX() >= outer.getMinX() - 0.5f && inner.getMaxX() <= outer.getMaxX() + 0.5f &&
               inner.getMinY() >= outer.getMinY() - 0.5f && inner.getMaxY() <= outer.getMaxY() + 0.5f;
    }
};

TEST_F(CheckMarks, ThePickedDishIsMarkedWithinItsOwnPicture) {
    startAtMenuHome();
    tap("btn_start");
    waitOutLoadingScreen();
    ChooseStep* choice = onScreen<ChooseStep>();
    ASSERT_NE(choice, nullptr);
    h.advance(0.4);
    const auto& cells = choice->getGridView()->m_cells;
    // Checked before the loop, which would pass without testing anything if the grid were empty.
    ASSERT_EQ(cells.size(), 3u);
    for (size_t picked = 0; picked < cells.size(); ++picked) {
        h.tapNode(cells.at(picked));
        // Looked up again after each tap on the cell just picked. The node's presence is not
        // enough, so its visibility is asserted as well.
        const engine::Node* mark = cells.at(picked)->getChildByTag(MyAdapter::kCheckMarkTag);
        ASSERT_NE(mark, nullptr);
        ASSERT_TRUE(mark->isVisible());
        EXPECT_TRUE(within(worldBox(mark), worldBox(cells.at(picked)))) << "dish " << picked;
    }
}

TEST_F(CheckMarks, ThePickedFruitIsMarkedWithinItsOwnPicture) {
    chooseDish("@choose/juice.png");
    ASSERT_NE(arrives<MyChooseStep>(2), nullptr);
    h.advance(2.5);
    engine::Node* apple = node("@fruits/apple/choose.png");
    ASSERT_NE(apple, nullptr);
    h.tapNode(apple);
    // With exactly one child, the mark can be taken as child 0 below without a tag or a name.
    ASSERT_EQ(apple->getChildrenCount(), 1u);
    EXPECT_TRUE(within(worldBox(apple->getChildren().at(0)), worldBox(apple)));
}

TEST_F(CheckMarks, AFinishedToolIsMarkedWithinItsOwnPicture) {
    Fruit::getInstance()->setFruit(0);  // the apple: a broken circuit and a dent
    engine::Director::instance().runScene(engine::Scene::create());
    h.step();
    // The scene is handed to the game control first, and change() is called after it to bring the
    // scene on.
    GameControl::getInstance()->setNextScene(
        JuiceMakerScene::create(ClassCreat::createStepByName("RepairStepLayer")));
    GameControl::getInstance()->change(false, false);
    RepairStepLayer* repair = arrives<RepairStepLayer>(3);
    ASSERT_NE(repair, nullptr);
    h.advance(1.2);
    h.tapNode(repair->getWorkBox());
    h.advance(3.3);
    RepairTool* screwdriver = repair->getToolAdapter()->getToolByTag(tool_screwdriver);
    ASSERT_NE(screwdriver, nullptr);
    // The circuit holds other kinds of part too; the screwdriver is finished once the screws are
    // dealt with, so the rest are skipped.
    for (RepairThing* screw : repair->getCircuitParts()) {
        if (screw->getType() != part_screw) continue;
        // Read anew for each screw, since the previous drag moved the tool.
        const Vec2 grab = Harness::centreOf(screwdriver);
        h.touchDown(0, grab);
        h.touchMove(0, grab + Vec2(4, 4));
        // The tool's target point, not its centre, must meet the screw, so the finger travels by
        // the gap between them. With the target at (100, 100) and the screw at (160, 130), it goes
        // (60, 30) further. The gap is measured after the small first move, so that shift is
        // already counted.
        const Vec2 to =
            grab + Vec2(4, 4) +
            (screw->getParent()->convertToWorldSpace(screw->getPosition()) - screwdriver->getTargetPoint());
        h.touchMove(0, to);
        h.touchUp(0, to);
        h.advance(2.4);
    }
    const engine::Node* mark = screwdriver->getChildByName(RepairTool::kDoneMark);
    ASSERT_NE(mark, nullptr) << "the screwdriver is finished";
    EXPECT_TRUE(within(worldBox(mark), worldBox(screwdriver)));
}

}  // namespace
