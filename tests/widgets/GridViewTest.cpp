#include <string>
#include <vector>

#include "WidgetsFixture.h"
#include "engine/base/RefString.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/render/MenuItem.h"
#include "widgets/DecorAdapter.h"
#include "widgets/MyAdapter.h"
#include "widgets/ZRGridView.h"
#include "widgets/ZRGridViewScrollCallback.h"

using engine::ScrollView;
using engine::Vec2;
using Calls = std::vector<std::string>;

namespace {

class Observer : public ZRGridViewScrollCallback {
  public:
    void onScrolling(float, float) override { ++scrolling; }
    void onScrollEnd(float x, float y) override { ends.push_back(Vec2(x, y)); }
    int scrolling = 0;
    std::vector<Vec2> ends;
};

// A 300 x 111 strip centred at (480, 320) (x 330 ... 630) over cells of
// "home/lock@2x.png" (100 x 100): the step is 100.
class GridView : public WidgetsTest {
  protected:
    void SetUp() override {
        WidgetsTest::SetUp();
        scene = runScene();
        below = engine::EventListenerTouchOneByOne::create();
        below->onTouchBegan = [this](engine::Touch*, engine::Event*) {
            calls.push_back("below");
            return true;
        };
        engine::EventDispatcher::instance().addListener(below, 1);
    }
    void TearDown() override {
        for (ZRAdapter* a : adapters) a->release();
        WidgetsTest::TearDown();
    }
    DecorAdapter* cells(int n) {
        auto* a = new DecorAdapter(std::vector<std::string>(size_t(n), "home/lock@2x.png"), {});
        adapters.push_back(a);
        return a;
    }
    ZRGridView* strip(int n, engine::Size size = {300, 111}) {
        ZRGridView* g = ZRGridView::create(size);
        g->setPosition(480, 320);
        g->setTag(42);
        g->m_rows = 1;
        g->setDirection(ScrollView::Direction::HORIZONTAL);
        g->setItemClickCall([this](int tag, engine::MenuItem*, int index) {
            calls.push_back("click " + std::to_string(tag) + " " + std::to_string(index));
        });
        g->setScrollCallback(&observer);
        scene->addChild(g);
        g->setAdapter(cells(n));
        return g;
    }
    /// Press at x, a first move of 11 (which only starts the drag), moves of
    /// `step` each, and the release.
    void drag(float x, const std::vector<float>& steps, bool release = true) {
        h.touchDown(0, {x, 320});
        x -= 11;
        h.touchMove(0, {x, 320});
        for (float s : steps) h.touchMove(0, {x += s, 320});
        if (release) h.touchUp(0, {x, 320});
    }
    static float offsetX(ZRGridView* g) { return g->m_scrollView->getContentOffset().x; }

    engine::Scene* scene = nullptr;
    engine::EventListenerTouchOneByOne* below = nullptr;
    std::vector<ZRAdapter*> adapters;
    Observer observer;
    Calls calls;
};

TEST_F(GridView, LaysOutColumnsTopToBottomAndTreatsMissingRowsAsOne) {
    ZRGridView* g = strip(5);
    g->m_rows = 2;
    g->m_marginLeft = 10;
    g->m_hSpacing = 5;
    g->refresh();
    ASSERT_EQ(g->m_cells.size(), 5u);
    EXPECT_EQ(g->calculateRow(1), 1);
    EXPECT_EQ(g->calculateColumn(1), 0);
    EXPECT_EQ(g->calculateRow(2), 0);
    EXPECT_EQ(g->calculateColumn(2), 1);
    EXPECT_TRUE(h.logContains("col:3"));
    EXPECT_EQ(g->m_scrollView->getContentSize(), engine::Size(10 + 300 + 10, 111));
    EXPECT_EQ(g->getStep(), 105);
    // Top 111: row 0 centres at y 61, row 1 below it at -39; columns 105 apart.
    EXPECT_EQ(g->m_cells.at(1)->getPosition(), Vec2(60, -39));
    EXPECT_EQ(g->m_cells.at(2)->getPosition(), Vec2(165, 61));
    auto* index = dynamic_cast<engine::RefString*>(g->m_cells.at(4)->getUserObject());
    ASSERT_NE(index, nullptr);
    EXPECT_EQ(index->getString(), "4");

    g->m_rows = 0;  // no division by zero: one row
    g->refresh();
    EXPECT_EQ(g->calculateColumn(4), 4);
    EXPECT_TRUE(h.logContains("col:5"));
    ZRGridView* column = ZRGridView::create({139, 400});
    column->setAdapter(cells(3));  // vertical with no columns set: one column
    EXPECT_EQ(column->m_cells.size(), 3u);
    EXPECT_EQ(column->calculateRow(2), 2);
}

TEST_F(GridView, TapsFireOnceWithTagAndIndexAndDragsNever) {
    ZRGridView* g = strip(10);
    const Vec2 cell1 = h.centreOf(g->m_cells.at(1));
    EXPECT_EQ(cell1, Vec2(480, 325.5f));  // container x 150 in a strip starting at 330
    h.tap(cell1);
    h.touchDown(0, cell1);
    h.touchMove(0, cell1 + Vec2(9, 0));  // under 10: ignored, still a tap
    h.touchUp(0, cell1 + Vec2(9, 0));
    EXPECT_EQ(calls, (Calls{"click 42 1", "click 42 1"}));

    calls.clear();
    drag(600, {-26, -26, -26, -26, -26});
    EXPECT_EQ(calls, Calls{});
    h.advance(2);
    // The press is released by the first move beyond 10 even if the finger comes back.
    h.touchDown(0, cell1);
    h.touchMove(0, cell1 + Vec2(0, 20));
    h.touchUp(0, cell1);
    h.advance(2);
    EXPECT_EQ(calls, Calls{});
}

TEST_F(GridView, WithScrollingOffNothingScrollsAndTheCellUnderTheFingerFires) {
    ZRGridView* g = strip(10);
    g->setScrollEnable(false);
    h.touchDown(0, h.centreOf(g->m_cells.at(0)));
    h.touchMove(0, {500, 320});
    h.touchMove(0, {450, 320});
    h.touchUp(0, {450, 320});
    EXPECT_EQ(offsetX(g), 0);
    EXPECT_EQ(calls, Calls{"click 42 0"});
}

TEST_F(GridView, DragsSnapToAWholeStepAndSwallowTouchesWhileLocked) {
    // What a second finger (or the system) does during the drag.
    enum class Other {
        Nothing,
        TapsACell,        // a second finger taps a cell after the second move
        DragsAlong,       // a second finger lands, drags the other way and lifts after the first
        CancelsTheDrag,   // the drag ends in a cancel, not a lift
        CancelDuringSnap  // a finger lands while the snap runs and is cancelled
    };
    struct Case {
        std::vector<float> steps;  // the content moves by their sum
        float target, seconds;
        Other other;
    };
    const Case cases[] = {
        {{-26, -26, -26, -26, -26}, -100, 0.3f, Other::Nothing},  // d = -130: back 30 (net one step)
        {{-32, -32, -32, -32, -32}, -200, 0.4f, Other::Nothing},  // d = -160: on 40 (net two steps)
        {{-20, -20}, 0, 0.4f, Other::Nothing},                    // d = -40: back to the start
        {{-26, -26, -26, -26, -26}, -100, 0.3f, Other::TapsACell},
        {{-32, -32, -32, -32, -32}, -200, 0.4f, Other::DragsAlong},
        {{-26, -26, -26, -26, -26}, -100, 0.3f, Other::CancelsTheDrag},
        {{-32, -32, -32, -32, -32}, -200, 0.4f, Other::CancelDuringSnap},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.target << " other " << int(c.other));
        calls.clear();
        observer.ends.clear();
        scene->removeAllChildren();
        ZRGridView* g = strip(10);
        observer.ends.clear();
        float x = 600;
        h.touchDown(0, {x, 320});
        h.touchMove(0, {x -= 11, 320});  // only starts the drag
        for (size_t i = 0; i < c.steps.size(); ++i) {
            h.touchMove(0, {x += c.steps[i], 320});
            if (i != 1) continue;
            if (c.other == Other::TapsACell) {
                h.touchDown(1, {480, 320});
                h.touchUp(1, {480, 320});
            }
            if (c.other == Other::DragsAlong) {
                h.touchDown(1, {400, 320});
                h.touchMove(1, {460, 320});
                h.touchMove(1, {520, 320});
            }
        }
        if (c.other == Other::CancelsTheDrag)
            h.touchCancel(0);
        else
            h.touchUp(0, {x, 320});
        if (c.other == Other::DragsAlong) h.touchUp(1, {520, 320});
        if (c.other == Other::CancelDuringSnap) h.touchDown(1, {480, 320});
        EXPECT_TRUE(g->isLocked());
        h.advance(c.seconds);
        EXPECT_NEAR(offsetX(g), c.target, 1e-3);
        if (c.other == Other::CancelDuringSnap) h.touchCancel(1);
        h.tap({480, 320});  // swallowed, nothing fires
        EXPECT_EQ(calls, Calls{});
        EXPECT_TRUE(g->isLocked());
        h.advance(0.2 + 1.0 / 60);
        EXPECT_FALSE(g->isLocked());
        ASSERT_EQ(observer.ends.size(), 1u);
        EXPECT_NEAR(observer.ends[0].x, c.target, 1e-3);
        EXPECT_GT(observer.scrolling, 0);
        h.advance(1);
        EXPECT_NEAR(offsetX(g), c.target, 1e-3) << "it rests on the step";
        // Every finger is up: the grid takes taps again.
        h.tap({480, 320});
        EXPECT_EQ(calls.size(), 1u);
    }
}

TEST_F(GridView, ASnapNearTheEndNeverRestsPastIt) {
    ZRGridView* g = strip(10);  // offsets 0 ... -700
    g->m_scrollView->setContentOffset({-640, 0});
    drag(600, {-27.5f, -27.5f});  // d = -55 at -695: the next step would be -740
    h.advance(1.5);
    EXPECT_NEAR(offsetX(g), -700, 1e-3);
    EXPECT_FALSE(g->isLocked());
}

TEST_F(GridView, SlowDragsNeverScrollAndShortContentNeverSnaps) {
    ZRGridView* g = strip(10);
    h.touchDown(0, {600, 320});
    for (int i = 1; i <= 4; ++i) h.touchMove(0, {600.f - 8 * i, 320});
    h.touchUp(0, {568, 320});  // 32 in total: the press is cancelled, a zero snap locks
    EXPECT_EQ(offsetX(g), 0);
    EXPECT_EQ(calls, Calls{});
    EXPECT_TRUE(g->isLocked());
    h.advance(0.25);
    EXPECT_FALSE(g->isLocked());

    scene->removeAllChildren();
    ZRGridView* shortStrip = strip(2);
    drag(600, {-30, -30});
    EXPECT_FALSE(shortStrip->isLocked());
    h.advance(1);
    EXPECT_EQ(offsetX(shortStrip), 0);  // the scroll view's own bounce brought it back
}

TEST_F(GridView, EmptyAdapterEmptiesTheGridButKeepsItsContentAndTheSameAdapterSurvives) {
    ZRGridView* g = strip(10);
    g->m_scrollView->setContentOffset({-300, 0});
    observer.ends.clear();
    DecorAdapter* a = cells(0);
    g->setAdapter(a);
    EXPECT_EQ(g->m_cells.size(), 0u);
    EXPECT_EQ(g->m_scrollView->getContentSize().width, 1000);
    EXPECT_EQ(offsetX(g), -300);
    EXPECT_TRUE(observer.ends.empty());

    a->setNewItem({"home/lock@2x.png", "home/lock@2x.png"}, {});
    adapters.pop_back();
    a->release();      // only the grid holds it now
    g->setAdapter(a);  // the same adapter again: laid out anew, still alive
    EXPECT_EQ(a->getReferenceCount(), 1u);
    EXPECT_EQ(g->m_cells.size(), 2u);
}

TEST_F(GridView, VerticalGridStartsAtItsFirstRowAndStepsBack) {
    ZRGridView* g = ZRGridView::create({139, 300});
    g->setPosition(480, 320);
    g->m_columns = 1;
    g->m_vSpacing = -20;
    g->m_marginTop = 50;
    scene->addChild(g);
    MyAdapter* a = new MyAdapter(std::vector<std::string>(5, "home/lock@2x.png"), {});
    adapters.push_back(a);
    g->setAdapter(a);
    EXPECT_EQ(g->getStep(), 80);  // a negative gap shortens the step
    const float height = 50 + 500 - 80;
    EXPECT_EQ(g->m_scrollView->getContentOffset().y, 300 - height);
    EXPECT_EQ(g->m_cells.at(1)->getPosition().y - g->m_cells.at(0)->getPosition().y, -80);
    const float start = g->m_scrollView->getContentOffset().y;
    g->movePreStep();  // towards the last rows
    h.advance(0.6);
    EXPECT_NEAR(g->m_scrollView->getContentOffset().y, start + 80, 1e-3);
    g->moveNextStep();
    h.advance(0.6);
    EXPECT_NEAR(g->m_scrollView->getContentOffset().y, start, 1e-3);
    EXPECT_TRUE(g->isNearToRightBottomSide());
    g->moveNextStep();  // at the end already: not locked, nothing moves
    EXPECT_FALSE(g->isLocked());
}

}  // namespace

namespace {

TEST_F(GridView, AFingerLiftedDuringAStepMoveIsLetGoAndTheGridWorksOn) {
    ZRGridView* g = strip(10);
    for (bool next : {true, false}) {
        calls.clear();
        const Vec2 pressed = h.centreOf(g->m_cells.at(1));
        h.touchDown(0, pressed);
        next ? g->moveNextStep() : g->movePreStep();
        ASSERT_TRUE(g->isLocked()) << next;
        h.touchUp(0, pressed);
        h.advance(0.6);
        EXPECT_FALSE(g->isLocked()) << next;
        EXPECT_EQ(offsetX(g), next ? -100 : 0) << next;
        h.tap(h.centreOf(g->m_cells.at(2)));  // in view at either offset
        EXPECT_EQ(calls, Calls{"click 42 2"}) << "the moved cell never fires, a later tap does: " << next;
    }
    drag(600, {-26, -26, -26, -26, -26});
    h.advance(2);
    EXPECT_NEAR(offsetX(g), -100, 1e-3) << "drags scroll again";
}

TEST_F(GridView, CancelledDragsSnapInRangeAndJumpToTheNearEndOutsideIt) {
    ZRGridView* g = strip(10);
    drag(600, {-26, -26, -26, -26, -26}, false);
    h.touchCancel(0);
    h.advance(0.6);
    EXPECT_NEAR(offsetX(g), -100, 1e-3);

    scene->removeAllChildren();
    g = strip(10);
    drag(400, {30, 30, 30}, false);  // pulled past the start (offset +90 with bounce)
    EXPECT_GT(offsetX(g), 0);
    h.touchCancel(0);
    EXPECT_EQ(offsetX(g), 0);  // at once, no snap
    EXPECT_FALSE(g->isLocked());
    EXPECT_EQ(calls, Calls{});
}

}  // namespace
