/*
 * Drives a scrolling strip with simulated touches and checks who gets the gesture, the tab under
 * the finger or the strip, and where the inner container ends up. The fixture adds the strip and
 * its tabs to the base scene and records their touch phases in a shared list. take() returns that
 * list and empties it, so an expectation covers what came since the take() before it.
 */
#include "UiFixture.h"
#include "engine/events/EventDispatcher.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/NodeLookup.h"
#include "engine/ui/ScrollView.h"

namespace engine::ui {
namespace {

// A horizontal 300 × 100 strip with a 900-point content and four 80 × 80
// tabs centred at x 50, 150, 250 and 350 (the last outside the view).
class ScrollViewTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        sv = ScrollView::create();
        sv->setDirection(ScrollView::Direction::HORIZONTAL);
        sv->setContentSize(Size(300, 100));
        sv->setInnerContainerSize(Size(900, 100));
        scene->addChild(sv);
        for (int i = 0; i < 4; ++i) {
            CheckBox* tab = CheckBox::create();
            tab->setContentSize(Size(80, 80));
            tab->setPosition(Vec2(50 + 100.f * i, 50));
            sv->addChild(tab);
            record(tab, "tab" + std::to_string(i));
        }
        record(sv, "sv");
    }
    // Falls as the content moves left: with 900 points in a 300-point view it rests between 0 and
    // 300 - 900 = -600.
    float offset() const { return sv->getInnerContainer()->getPositionX(); }
    ScrollView* sv = nullptr;
};

TEST_F(ScrollViewTest, ATapReachesTheTab) {
    h.tap(Vec2(50, 50));
    EXPECT_EQ(take(), (Calls{"tab0:BEGAN", "tab0:ENDED"}));
    EXPECT_EQ(offset(), 0);
}

TEST_F(ScrollViewTest, ADragOfMoreThanSevenPointsCancelsTheTabAndScrolls) {
    // The first move still goes to the tab. The second brings the x distance to 8, so the strip
    // takes the touch over and the tab hears CANCELED in place of ENDED, which is why it is not
    // selected below.
    h.drag(Vec2(150, 50), Vec2(142, 60), 2);  // 8 points along x
    EXPECT_EQ(take(), (Calls{"tab1:BEGAN", "tab1:MOVED", "tab1:CANCELED"}));
    // The whole 8 points count, including the 7 that had to be passed first.
    EXPECT_EQ(offset(), -8);
    EXPECT_FALSE(asCheckBox(sv->getChildren().at(1))->isSelected());
}

TEST_F(ScrollViewTest, SmallOrCrossAxisMovesLeaveTheTouchWithTheTab) {
    h.drag(Vec2(150, 50), Vec2(143, 50), 2);  // 7 points: not more than 7
    h.drag(Vec2(150, 30), Vec2(150, 70), 2);  // across the axis
    EXPECT_EQ(take(), (Calls{"tab1:BEGAN", "tab1:MOVED", "tab1:MOVED", "tab1:ENDED", "tab1:BEGAN",
                             "tab1:MOVED", "tab1:MOVED", "tab1:ENDED"}));
    EXPECT_EQ(offset(), 0);
}

TEST_F(ScrollViewTest, DraggingIsClampedAndTheBackgroundDragsToo) {
    h.drag(Vec2(295, 50), Vec2(95, 50), 4);  // the background, no tab under the finger
    EXPECT_EQ(offset(), -200);
    // -200 - 2295 would be -2495, so the limit of -600 holds.
    h.drag(Vec2(295, 50), Vec2(-2000, 50), 4);
    EXPECT_EQ(offset(), -600);
    h.drag(Vec2(10, 50), Vec2(2000, 50), 4);
    EXPECT_EQ(offset(), 0);
    EXPECT_EQ(sv->getInnerContainer()->getPositionY(), 0);
}

TEST_F(ScrollViewTest, AReleaseDroppedWhileInputWasOffDoesNotLockTheStrip) {
    auto pressAndLoseTheRelease = [this](Vec2 p) {
        h.touchDown(0, p);
        EventDispatcher::instance().setEnabled(false);
        h.touchUp(0, p);  // dropped: the strip never hears it
        EventDispatcher::instance().setEnabled(true);
        take();
    };
    pressAndLoseTheRelease(Vec2(295, 50));
    h.drag(Vec2(295, 50), Vec2(95, 50), 4);  // the background
    EXPECT_EQ(offset(), -200);
    // Brings the offset from -200 back to 0, so that the tabs are at their first places for the
    // presses below.
    h.drag(Vec2(95, 50), Vec2(295, 50), 4);
    pressAndLoseTheRelease(Vec2(250, 50));
    // Measured from the lost press at x 250 this would scroll by more than 100 points; -8 shows
    // that the start is 150.
    h.drag(Vec2(150, 50), Vec2(142, 60), 2);  // through a tab, measured from this press
    EXPECT_EQ(take(), (Calls{"tab1:BEGAN", "tab1:MOVED", "tab1:CANCELED"}));
    EXPECT_EQ(offset(), -8);
}

TEST_F(ScrollViewTest, ChildrenOutsideTheViewAreNotHit) {
    h.tap(Vec2(330, 50));  // tab3 lies there but the view ends at 300
    EXPECT_EQ(take(), Calls{});
    sv->jumpToPercentHorizontal(100);
    EXPECT_EQ(offset(), -600);
    h.tap(Vec2(100, 50));  // every tab has moved out to the left: the background
    EXPECT_EQ(take(), (Calls{"sv:BEGAN", "sv:ENDED"}));
}

TEST_F(ScrollViewTest, ScrollToPercentOverTimeAndBounceBack) {
    // Half of the 600-point range is -300, and half of the time gives half of that, -150.
    sv->scrollToPercentHorizontal(50, 1.0f, false);
    h.advance(0.5);
    EXPECT_NEAR(offset(), -150, 0.5);
    h.advance(0.5);
    EXPECT_FLOAT_EQ(offset(), -300);
    sv->scrollToPercentHorizontal(250, 0.2f, true);  // clamped
    h.advance(0.2);
    EXPECT_FLOAT_EQ(offset(), -600);

    sv->jumpToPercentHorizontal(0);
    sv->setBounceEnabled(true);
    // The last argument leaves the finger down, so the overshoot of 345 - 295 = 50 can be read
    // before the release starts the way back.
    h.drag(Vec2(295, 50), Vec2(345, 50), 2, false);
    EXPECT_EQ(offset(), 50);
    h.touchUp(0, Vec2(345, 50));
    h.advance(ScrollView::kBounceBackSeconds);
    EXPECT_FLOAT_EQ(offset(), 0);
}

TEST_F(ScrollViewTest, VerticalPercentZeroIsTheTop) {
    sv->setDirection(ScrollView::Direction::VERTICAL);
    sv->setInnerContainerSize(Size(300, 400));
    // With y pointing up, the top of the content shows when the container is lowest: 100 - 400 =
    // -300. Resizing alone already puts it there.
    EXPECT_EQ(sv->getInnerContainer()->getPositionY(), -300);
    sv->jumpToPercentVertical(100);
    EXPECT_EQ(sv->getInnerContainer()->getPositionY(), 0);
    sv->jumpToPercentVertical(0);
    EXPECT_EQ(sv->getInnerContainer()->getPositionY(), -300);
}

}  // namespace
}  // namespace engine::ui
