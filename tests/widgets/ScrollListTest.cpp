/*
 * Drives the scrolling list with simulated fingers and checks layout, taps, scrolling, dragging
 * and selection. An adapter supplies pictures, setAdapter turns them into items at once, and item
 * clicks come back through the adapter's callback into the fixture's list of tapped indices. Touch
 * positions are world coordinates derived from the layouts noted at column() and row(), so a
 * change of item size, gap or view size moves every target. Time is advanced by hand between
 * gestures so that scrolls and flights settle before the next touch.
 */
#include <string>
#include <vector>

#include "WidgetsFixture.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/Touch.h"
#include "engine/render/Texture.h"
#include "widgets/ChangeBtnAdapter.h"
#include "widgets/DragBtnAdapter.h"
#include "widgets/MyButton.h"
#include "widgets/MyMoveSprite.h"
#include "widgets/MyScollView.h"

using engine::ScrollView;
using engine::Vec2;

namespace {

constexpr const char* kItem = "home/lock@2x.png";               // 100 x 100
constexpr const char* kOther = "scaleroteui/dec_btn_zoom.png";  // 60 x 60

std::vector<std::string> pictures(int n) {
    return std::vector<std::string>(size_t(n), kItem);
}

class ScrollList : public WidgetsTest {
  protected:
    void SetUp() override {
        WidgetsTest::SetUp();
        scene = runScene();
    }
    /// A list centred at (480, 320) whose taps are written into `taps`.
    MyScollView* list(MyBaseAdapter* adapter, ScrollView::Direction d, float w, float h, float space = 10) {
        adapter->setItemClick([this](EventSprite*, int index, MyScollView*) { taps.push_back(index); });
        MyScollView* v = MyScollView::create(w, h);
        v->setPosition(480, 320);
        v->setDirection(d);
        v->setSpace(space);
        v->setAdapter(adapter);
        scene->addChild(v);
        return v;
    }
    // A 176 x 300 column of three: items at world (480, 420), (480, 310), (480, 200).
    MyScollView* column(MyBaseAdapter* adapter) {
        // The view covers 392 ... 568 x 170 ... 470. The first item's centre, at 270 in the
        // content, is shown 20 lower because of the starting offset: 170 + 270 - 20 = 420.
        return list(adapter, ScrollView::Direction::VERTICAL, 176, 300);
    }
    // A 300 x 100 row of four: items at world x 380, 500, 620 and 740 (outside the view), y 320.
    MyScollView* row(MyBaseAdapter* adapter) {
        // The view covers 330 ... 630 x 270 ... 370, so the third item is cut by the right edge
        // and the fourth lies wholly outside.
        return list(adapter, ScrollView::Direction::HORIZONTAL, 300, 100);
    }

    engine::Scene* scene = nullptr;
    std::vector<int> taps;
};

TEST_F(ScrollList, RowsAndColumnsLayOutWithTheirGapsAndStartAtTheFirstItem) {
    MyScollView* r = MyScollView::create(300, 100);
    r->setDirection(ScrollView::Direction::HORIZONTAL);
    r->setSpace(10);
    r->setAdapter(MyBaseAdapter::create(pictures(3)));
    ASSERT_EQ(r->items.size(), 3u);
    // In a row the space counts on both sides of an item, so the pitch is 100 + 2 * 10 = 120 and
    // the content width 3 * 120 - 10 = 350.
    const float xs[] = {50, 170, 290};
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(r->items.at(i)->getPosition(), Vec2(xs[i], 50));
    EXPECT_EQ(r->getContentSize(), engine::Size(350, 100));
    EXPECT_EQ(r->getContentOffset(), Vec2(0, 0));

    MyScollView* c = MyScollView::create(176, 300);
    c->setDirection(ScrollView::Direction::VERTICAL);
    c->setSpace(10);
    c->setMarginLeft(4);
    c->setAdapter(DragBtnAdapter::create(pictures(3)));
    // In a column the pitch is 100 + 10 = 110 and the first item sits highest: the content is 3 *
    // 110 - 10 = 320 high, so its centre is at 320 - 50 = 270. The left margin moves x from 88 to
    // 92.
    const float ys[] = {270, 160, 50};
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(c->items.at(i)->getPosition(), Vec2(92, ys[i]));
    EXPECT_EQ(c->getContentSize(), engine::Size(142, 320));
    // The view height less the content height, 300 - 320. An offset of 0 would show the bottom of
    // the column instead.
    EXPECT_EQ(c->getContentOffset(), Vec2(0, -20));  // the first item at the top
    auto* drag = dynamic_cast<MyMoveSpace::MoveSprite*>(c->items.at(0));
    ASSERT_NE(drag, nullptr);
    EXPECT_EQ(drag->getMoveType(), MyMoveSpace::kMoveDropInRect);
    // The saved position is the item's place in the layout, the spot a dragged item returns to
    // when it isn't dropped in its rectangle.
    EXPECT_EQ(drag->getSavedPosition(), Vec2(92, 270));

    // No entries: the margins less one space.
    struct Case {
        ScrollView::Direction d;
        engine::Size content;
    };
    // Along the axis this is 20 + 30 - 10 = 40. BOTH gives its 40 in the width, which shows that
    // it is laid out as a row.
    for (Case k :
         {Case{ScrollView::Direction::VERTICAL, {100, 40}}, Case{ScrollView::Direction::BOTH, {40, 100}}}) {
        MyScollView* e = MyScollView::create(100, 100);
        e->setDirection(k.d);
        e->setSpace(10);
        e->setMarginTop(20);
        e->setMarginBottom(30);
        e->setMarginLeft(20);
        e->setMarginRight(30);
        e->setAdapter(MyBaseAdapter::create({}));
        EXPECT_TRUE(e->items.empty());
        EXPECT_EQ(e->getContentSize(), k.content);
    }
}

TEST_F(ScrollList, APictureIsTappedOnlyIfTheFingerStayedWithinTenPointsAlongTheAxis) {
    column(MyBaseAdapter::create(pictures(3)));
    // What happens before the tap on the middle item.
    enum class Before {
        Nothing,
        ACancelledScroll,        // a swipe cancelled halfway
        ATwoFingerScroll,        // a second finger lands and lifts during a scroll
        ASecondFingerHoldsList,  // a second finger is down elsewhere on the list all along
    };
    struct Case {
        Before before;
        float dy;
        std::vector<int> taps;
    };
    // Ten points along the axis is still a tap and eleven is not, in either direction. The rows
    // with a gesture before them check that it neither blocks the next tap nor makes a swipe count
    // as one.
    const Case cases[] = {
        {Before::Nothing, 0, {1}},
        {Before::Nothing, 10, {1}},
        {Before::Nothing, -10, {1}},
        {Before::Nothing, 11, {}},
        {Before::Nothing, -11, {}},
        {Before::ACancelledScroll, 0, {1}},
        {Before::ACancelledScroll, 60, {}},
        {Before::ATwoFingerScroll, 0, {1}},
        {Before::ATwoFingerScroll, 60, {}},  // a swipe stays a swipe
        {Before::ASecondFingerHoldsList, 0, {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << int(k.before) << " dy " << k.dy);
        taps.clear();
        if (k.before == Before::ACancelledScroll || k.before == Before::ATwoFingerScroll) {
            // This starts at the gap under the middle item and moves 20 points, enough to begin a
            // scroll before the cancel or the second finger.
            h.touchDown(0, {480, 250});
            h.touchMove(0, {480, 270});
            if (k.before == Before::ATwoFingerScroll) {
                // x 400 is inside the view but left of the items, which start at 430, so this
                // finger touches the list and no picture.
                h.touchDown(1, {400, 420});
                h.touchMove(0, {480, 290});
                h.touchUp(1, {400, 420});
                h.touchUp(0, {480, 290});
            } else {
                h.touchCancel(0);
            }
            // Lets the list come to rest. With 320 points of content in a view of 300 it can rest
            // at most 20 away from its start, so the middle item covers 260 ... 360 or at most 280
            // ... 380 and the tap at 310 hits it either way.
            h.advance(1);
        }
        if (k.before == Before::ASecondFingerHoldsList) h.touchDown(1, {400, 420});
        h.touchDown(0, {480, 310});
        // With dy 10 the finger travels about 32 points in total and must still tap, so a check on
        // plain distance would fail here.
        h.touchMove(0, {480 + 30, 310 + k.dy});  // across the axis does not count
        h.touchUp(0, {480 + 30, 310 + k.dy});
        if (k.before == Before::ASecondFingerHoldsList) h.touchUp(1, {400, 420});
        EXPECT_EQ(taps, k.taps);
        h.advance(1);
    }
}

TEST_F(ScrollList, DragAnglesFreeTheItemOrScrollTheList) {
    struct Case {
        ScrollView::Direction d;
        float degrees;
        bool freed;
    };
    // Angles run counter-clockwise from the positive x axis. Directions close to the scroll axis
    // scroll, others free the item: in a column 130 is 40 degrees off the vertical and scrolls,
    // while 45 is 45 off and frees.
    const Case cases[] = {
        {ScrollView::Direction::VERTICAL, 45, true},    {ScrollView::Direction::VERTICAL, 90, false},
        {ScrollView::Direction::VERTICAL, 155, true},   {ScrollView::Direction::VERTICAL, 130, false},
        {ScrollView::Direction::VERTICAL, -30, true},   {ScrollView::Direction::HORIZONTAL, 45, true},
        {ScrollView::Direction::HORIZONTAL, 10, false}, {ScrollView::Direction::HORIZONTAL, -100, true},
    };
    for (const Case& k : cases) {
        scene->removeAllChildren();
        bool isColumn = k.d == ScrollView::Direction::VERTICAL;
        MyScollView* v =
            isColumn ? column(DragBtnAdapter::create(pictures(3))) : row(DragBtnAdapter::create(pictures(4)));
        EventSprite* item = v->items.at(1);
        Vec2 start = isColumn ? Vec2(480, 310) : Vec2(500, 320);
        Vec2 before = item->getPosition();
        float rad = k.degrees / 57.29578f;
        Vec2 dir(std::cos(rad), std::sin(rad));
        h.touchDown(0, start);
        // The first 20 points settle what the gesture is; the second move then checks that the
        // choice holds.
        h.touchMove(0, start + dir * 20);
        EXPECT_EQ(v->getTouchedItem() != nullptr, k.freed) << k.degrees;
        h.touchMove(0, start + dir * 40);
        if (k.freed) {  // it follows the finger
            // The position is converted through whichever parent the item has at this moment, so
            // the check holds even if a freed item has been moved to another parent.
            Vec2 world = item->getParent()->convertToWorldSpace(item->getPosition());
            EXPECT_NEAR(world.distance(start + dir * 40), 0, 1e-3) << k.degrees;
        } else {  // it stays in its place in the strip
            // A scroll moves the container, so the item's own position within it must not change.
            EXPECT_EQ(item->getPosition(), before) << k.degrees;
        }
        h.touchUp(0, start + dir * 40);
        h.advance(1);
    }
}

TEST_F(ScrollList, ClippingDecidesWhetherThePartOutsideTheViewTakesTouches) {
    for (bool clipping : {true, false}) {
        scene->removeAllChildren();
        taps.clear();
        MyScollView* v = row(MyBaseAdapter::create(pictures(4)));
        v->setClippingToBounds(clipping);
        // The fourth item is centred here, beyond the view's right edge at 630. It can be tapped
        // when clipping is off.
        h.tap({740, 320});
        EXPECT_EQ(taps, clipping ? std::vector<int>{} : std::vector<int>{3}) << clipping;
        h.tap({500, 320});
        EXPECT_EQ(taps.back(), 1);
    }
}

TEST_F(ScrollList, StaleItemsReportNothingAndChangeAdapterRebuilds) {
    MyScollView* v = row(MyBaseAdapter::create(pictures(3)));
    // setAdapter adds the new layout without removing the earlier items, so both sets are on
    // screen and overlap at the first place.
    v->setAdapter(MyBaseAdapter::create(pictures(1)));  // the old three stay on screen
    // Adding 10 tells the adapters apart: a report from an item of the first layout would appear
    // as a plain index such as 2.
    v->getAdapter()->setItemClick(
        [this](EventSprite*, int index, MyScollView*) { taps.push_back(10 + index); });
    h.tap({620, 320});  // an item of the first layout
    EXPECT_TRUE(taps.empty());
    h.tap({380, 320});  // the new item over the old first one
    EXPECT_EQ(taps, std::vector<int>{10});

    // Unlike setAdapter, this clears the container first, leaving one child. It also accepts the
    // adapter already in use.
    v->changeAdapter(v->getAdapter());
    EXPECT_EQ(v->getContainer()->getChildrenCount(), 1u);
    h.step();
    taps.clear();
    h.tap({380, 320});
    EXPECT_EQ(taps, std::vector<int>{10});

    v->setAdapter(nullptr);  // items stay, taps go unreported
    EXPECT_EQ(v->getAdapter(), nullptr);
    h.tap({380, 320});
    EXPECT_EQ(taps.size(), 1u);
}

TEST_F(ScrollList, ADraggedItemIsReportedWhereverTheFingerStrayedAndFliesBackOtherwise) {
    DragBtnAdapter* a = DragBtnAdapter::create(pictures(3));
    // Rectangles are matched to items by index, in world coordinates: item 0 has an empty one,
    // item 1 covers x 600 ... 900, and item 2 is past the end of the list.
    a->setRects({{}, {600, 0, 300, 640}});  // item 1 may be dropped on the right
    MyScollView* v = column(a);
    v->setClippingToBounds(false);
    int out = 0;
    v->items.at(1)->touchEndedOutCall = [&](EventSprite*, int, engine::Touch*) { ++out; };
    h.touchDown(0, {480, 310});
    // The path rises 5 points for every 25 across, about 11 degrees, which frees the item from a
    // column. It ends at (730, 360), inside the rectangle, and is reported although the finger
    // moved far beyond ten points along the axis.
    for (int i = 1; i <= 10; ++i) h.touchMove(0, {480 + 25.0f * i, 310 + 5.0f * i});
    h.touchUp(0, {730, 360});
    EXPECT_EQ(taps, std::vector<int>{1});

    h.touchDown(0, {480, 200});  // item 2 has no drop rectangle: it flies back
    for (int i = 1; i <= 4; ++i) h.touchMove(0, {480 + 25.0f * i, 200});
    h.touchUp(0, {580, 200});
    EXPECT_EQ(taps, std::vector<int>{1});
    // The flight back takes time, and 0.3 seconds has to be enough for it to end exactly at the
    // layout position.
    h.advance(0.3);
    EXPECT_EQ(v->items.at(2)->getPosition(), Vec2(88, 50));
}

TEST_F(ScrollList, ASecondFingerNeverZoomsAndTheFirstScrollsOn) {
    // Five items: the column scrolls over 240 points, from -240 (its top).
    MyScollView* v = column(MyBaseAdapter::create(pictures(5)));
    // Without bouncing the offset stays within its limits, so it can be compared with an exact
    // value.
    v->setBounceable(false);
    const float top = v->getContentOffset().y;
    h.touchDown(0, {480, 250});
    h.touchMove(0, {480, 260});  // past the threshold: a scroll
    h.touchDown(1, {480, 310});  // on an item
    for (int i = 1; i <= 4; ++i) {
        h.touchMove(0, {480, 260 + 5.0f * i});
        h.touchMove(1, {500 + 20.0f * i, 310 - 20.0f * i});
    }
    EXPECT_FLOAT_EQ(v->getContainer()->getScale(), 1);
    // The first finger moved 30 points in all, but the 10 that started the scroll don't move the
    // content, which leaves 280 - 260 = 20.
    EXPECT_FLOAT_EQ(v->getContentOffset().y, top + 20) << "the first finger's moves, not the second's";
    // The second finger lifts exactly where it landed, so a tap check comparing just those two
    // points would fire the item.
    h.touchUp(1, {480, 310});
    h.touchUp(0, {480, 280});
    h.advance(1);
    EXPECT_FLOAT_EQ(v->getContainer()->getScale(), 1);
    EXPECT_TRUE(taps.empty()) << "the second finger's tap fires no item";

    // With every finger up the list scrolls again, and a swipe is no tap.
    const float rested = v->getContentOffset().y;
    h.touchDown(0, {480, 250});
    for (int i = 1; i <= 6; ++i) h.touchMove(0, {480, 250 + 10.0f * i});
    h.touchUp(0, {480, 310});
    // The swipe covers 60 points, of which the first 10 go to passing the threshold. Requiring
    // more than 40 leaves some slack.
    EXPECT_GT(v->getContentOffset().y, rested + 40);
    EXPECT_TRUE(taps.empty());
}

TEST_F(ScrollList, ALiftDroppedWhileInputIsOffLeavesTheListFreeForAnyFinger) {
    MyScollView* v = column(MyBaseAdapter::create(pictures(5)));
    h.touchDown(0, {480, 250});
    h.touchMove(0, {480, 270});
    // While the dispatcher is off the lift reaches nobody, so the list still holds finger 0 as
    // down when the next touch arrives.
    engine::EventDispatcher::instance().setEnabled(false);  // a scene change under way
    h.touchUp(0, {480, 270});                               // the list never hears it
    engine::EventDispatcher::instance().setEnabled(true);
    h.advance(1);
    const float rested = v->getContentOffset().y;
    // A different id is used on purpose: the list must not wait for the lost finger, nor take this
    // one for a second finger of the same gesture.
    h.touchDown(1, {480, 250});  // another finger
    for (int i = 1; i <= 6; ++i) h.touchMove(1, {480, 250 + 10.0f * i});
    h.touchUp(1, {480, 310});
    EXPECT_GT(v->getContentOffset().y, rested + 40) << "it scrolls";
    h.advance(1);
    h.touchDown(1, {480, 310});
    h.touchUp(1, {480, 310});
    EXPECT_EQ(taps.size(), 1u) << "and taps";
}

// Keeps one item selected with the other picture.
class Picker : public ChangeBtnAdapter {
  public:
    static Picker* create() {
        return engine::createObject<Picker>([](Picker* p) {
            p->filePath = pictures(3);
            p->selectedPath = {kOther, kOther, kOther};
            return true;
        });
    }
};

TEST_F(ScrollList, ChangeAdapterKeepsOneItemSelected) {
    Picker* p = Picker::create();
    std::vector<std::string> calls;
    MyScollView* v = MyScollView::create(300, 100);
    v->setPosition(480, 320);
    v->setDirection(ScrollView::Direction::HORIZONTAL);
    v->setSpace(10);
    p->setItemClick([&](EventSprite*, int i, MyScollView*) { calls.push_back("click" + std::to_string(i)); });
    p->setUpItemClick([&](EventSprite*, int i, MyScollView*) { calls.push_back("up" + std::to_string(i)); });
    v->setAdapter(p);
    scene->addChild(v);
    // Looks the item up on each call instead of keeping a pointer, so it reads whatever item is at
    // that index after a change of selection.
    auto size = [&](int i) { return v->items.at(size_t(i))->getContentSize().width; };
    h.tap({380, 320});
    EXPECT_EQ(p->getSelectedIndex(), 0);
    EXPECT_EQ(size(0), 60);
    // Selecting another item restores the previous one, without an "up" call for it.
    h.tap({500, 320});
    EXPECT_EQ(size(0), 100);
    EXPECT_EQ(size(1), 60);
    // A second tap on the selected item deselects it and is reported through the up callback in
    // place of the click callback.
    h.tap({500, 320});
    EXPECT_EQ(p->getSelectedIndex(), -1);
    EXPECT_EQ(size(1), 100);
    h.tap({380, 320});
    // Clears the selection from code. No "up0" appears in the expected calls, so the callbacks
    // stay silent for it.
    p->click();
    EXPECT_EQ(size(0), 100);
    EXPECT_EQ(p->getSelectedIndex(), -1);
    EXPECT_EQ(calls, (std::vector<std::string>{"click0", "click1", "up1", "click0"}));
}

}  // namespace
