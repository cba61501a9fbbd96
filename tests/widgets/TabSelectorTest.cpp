/*
 * Drives a group of check boxes in a scroll strip as tabs, by tapping them through the harness or
 * calling the selector directly. The fixture builds the strip, hooks `tabs` to it and records
 * callbacks as text in `calls`, so tests compare both the boxes' states and the order of reports.
 * Scrolling tests advance the clock and then read the inner container's x, which goes negative as
 * the content moves forward.
 */
#include <string>
#include <vector>

#include "WidgetsFixture.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "widgets/CheckBoxListView.h"

using engine::Vec2;
using engine::ui::CheckBox;
using Calls = std::vector<std::string>;

namespace {

// A 300 x 100 horizontal strip at (100, 100) over 720 points of content: five
// 100 x 100 boxes 120 apart (centres at x 60 ... 540), a panel holding one box
// nested deeper, and the tabs' selector.
class TabSelector : public WidgetsTest {
  protected:
    void SetUp() override {
        WidgetsTest::SetUp();
        scene = runScene();
        strip = engine::ui::ScrollView::create();
        strip->setAnchorPoint({0, 0});
        strip->setPosition(100, 100);
        strip->setContentSize({300, 100});
        strip->setDirection(engine::ui::ScrollView::Direction::HORIZONTAL);
        strip->setInnerContainerSize({720, 100});
        // Box 2's centre is at x 300, exactly on the right edge of the view, and is the last one a
        // tap can reach while the content is at 0.
        for (int i = 0; i < 5; ++i) boxes.push_back(box(60 + 120 * i, strip));
        auto* panel = engine::ui::Layout::create();
        panel->setContentSize({100, 100});
        panel->setPosition(660, 0);
        strip->addChild(panel);
        // A child of the panel and not of the strip, so it has no index among the strip's
        // children. At content x 710 it also lies outside the view.
        nested = box(50, panel);
        scene->addChild(strip);
        tabs.selectCall = [this](CheckBox*, int i) { calls.push_back("select " + std::to_string(i)); };
        tabs.setListView(strip);
    }
    static CheckBox* box(float x, engine::Node* parent) {
        CheckBox* b = CheckBox::create("home/lock@2x.png", "home/fav.png");
        b->setTouchEnabled(true);
        b->setPosition(x, 50);
        parent->addChild(b);
        return b;
    }
    /// Taps the box with that index when it shows (content scrolled to 0).
    void tapTab(int i) {
        // Uses the box's present position, so a moved box is tapped where it now lies. Box 1 at
        // (180, 50) is tapped at (280, 150), since the strip starts at (100, 100).
        h.tap(strip->getInnerContainer()->convertToWorldSpace(boxes[size_t(i)]->getPosition()));
    }
    // Covers the five direct boxes; `nested` has to be checked separately.
    std::vector<bool> selected() const {
        std::vector<bool> out;
        for (CheckBox* b : boxes) out.push_back(b->isSelected());
        return out;
    }

    engine::Scene* scene = nullptr;
    engine::ui::ScrollView* strip = nullptr;
    std::vector<CheckBox*> boxes;
    CheckBox* nested = nullptr;
    CheckBoxListView tabs;
    Calls calls;
};

TEST_F(TabSelector, SelectionMovesAndReTapKeepsIt) {
    tapTab(0);
    tapTab(2);
    EXPECT_EQ(selected(), (std::vector<bool>{false, false, true, false, false}));
    tapTab(2);  // no reselectCall: stays selected, nothing told
    EXPECT_EQ(selected(), (std::vector<bool>{false, false, true, false, false}));
    EXPECT_EQ(calls, (Calls{"select 0", "select 2"}));

    // Forgets the current choice as well as clearing the boxes; otherwise the next tap on box 2
    // would count as a re-tap.
    tabs.resetState();
    EXPECT_EQ(selected(), (std::vector<bool>(5, false)));
    tapTab(2);  // a new selection after the reset
    EXPECT_EQ(calls.back(), "select 2");
    EXPECT_TRUE(boxes[2]->isSelected());
}

TEST_F(TabSelector, ReTapUnselectsThroughReselectCall) {
    // With this callback set, a second tap unselects the box and is reported here instead of
    // through `selectCall`. The third tap is then a fresh selection.
    tabs.reselectCall = [this](CheckBox*, int i) { calls.push_back("reselect " + std::to_string(i)); };
    tapTab(1);
    tapTab(1);
    EXPECT_FALSE(boxes[1]->isSelected());
    tapTab(1);
    EXPECT_TRUE(boxes[1]->isSelected());
    EXPECT_EQ(calls, (Calls{"select 1", "reselect 1", "select 1"}));
}

TEST_F(TabSelector, DisabledTapsAreUndoneAndNestedBoxesReportMinusOne) {
    tabs.setEnable(false);
    tapTab(0);
    EXPECT_FALSE(boxes[0]->isSelected());
    EXPECT_TRUE(calls.empty());
    tabs.setEnable(true);
    // Called directly because the nested box is scrolled out of reach of a tap.
    tabs.touchBtn(nested, engine::ui::CheckBoxEvent::SELECTED);
    EXPECT_EQ(calls, Calls{"select -1"});
    tabs.chooseIndex(3);  // silent
    EXPECT_TRUE(boxes[3]->isSelected());
    EXPECT_FALSE(nested->isSelected());
    // An index past the last child reports nothing; the count of 1 below covers both `chooseIndex`
    // calls.
    tabs.chooseIndex(99);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(TabSelector, HookingTwiceKeepsOneHandlerAndTheMeasuredWidth) {
    // SetUp has already hooked the strip, so this is the second hook and the one below the third.
    tabs.setListView(strip);
    // The item width is the gap between the first two children, 180 - 60 = 120. Measuring again
    // would give 500 - 60 = 440, and the steps of 120 checked below would fail.
    boxes[1]->setPosition(500, 50);  // a later hook does not measure again
    tabs.setListView(strip);
    tapTab(4);
    EXPECT_EQ(calls, Calls{});  // box 4 is beyond the 300-point view
    tapTab(0);
    // A single entry shows that repeated hooks did not stack handlers on the box.
    EXPECT_EQ(calls, Calls{"select 0"});
    // One item forward: 120 of the 420-point range.
    tabs.nextScoll();
    h.advance(0.3);
    EXPECT_NEAR(strip->getInnerContainer()->getPositionX(), -120, 1e-3);
    tabs.nextScoll();
    h.advance(0.3);
    EXPECT_NEAR(strip->getInnerContainer()->getPositionX(), -240, 1e-3);
    tabs.preScolll();
    h.advance(0.3);
    EXPECT_NEAR(strip->getInnerContainer()->getPositionX(), -120, 1e-3);
}

TEST_F(TabSelector, ScrollHelpersDoNothingWithoutAnItemWidthOrARange) {
    CheckBoxListView single;
    auto* lone = engine::ui::ScrollView::create();
    lone->setContentSize({300, 100});
    lone->setDirection(engine::ui::ScrollView::Direction::HORIZONTAL);
    lone->setInnerContainerSize({720, 100});
    box(60, lone);
    scene->addChild(lone);
    single.setListView(lone);  // one child: no item width
    single.nextScoll();
    single.preScolll();
    h.advance(0.3);
    EXPECT_EQ(lone->getInnerContainer()->getPositionX(), 0);

    // Two children at one x (width 0), and a strip no longer than its view.
    CheckBoxListView flat;
    auto* same = engine::ui::ScrollView::create();
    same->setContentSize({300, 100});
    same->setDirection(engine::ui::ScrollView::Direction::HORIZONTAL);
    box(60, same);
    box(60, same);
    scene->addChild(same);
    flat.setListView(same);
    flat.nextScoll();
    tabs.setListView(strip);
    // The width of 120 is still known from SetUp, so the missing scroll range, 300 - 300 = 0, is
    // what keeps this strip still.
    strip->setInnerContainerSize({300, 100});
    tabs.nextScoll();
    h.advance(0.3);
    EXPECT_EQ(same->getInnerContainer()->getPositionX(), 0);
    EXPECT_EQ(strip->getInnerContainer()->getPositionX(), 0);
    CheckBoxListView none;
    // Scrolling before a list is set, and setting a null list, must both be harmless.
    none.nextScoll();
    none.setListView(nullptr);
    EXPECT_EQ(none.getListView(), nullptr);
}

}  // namespace
