/*
 * Lays an adapter's cells out as a menu inside a scroll view and decides for each touch whether it
 * is a click or a scroll. One listener takes the touches and hands them to both the menu and the
 * scroll view; movement cancels the menu's press, and a release or cancel inside the range starts
 * a snap to a whole step. While a snap or step move runs, m_locked keeps new touches and moves
 * out, and a delayed action on the grid lifts it and reports the resting offset. Offsets along the
 * strip run from a negative minimum to 0.
 */
#include "widgets/ZRGridView.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/CallBack.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/base/RefString.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/Touch.h"
#include "engine/render/Menu.h"
#include "engine/render/MenuItem.h"
#include "widgets/OwnTouchListener.h"
#include "widgets/ZRAdapter.h"
#include "widgets/ZRGridViewScrollCallback.h"

using engine::ScrollView;
using engine::Vec2;

ZRGridView* ZRGridView::create(const engine::Size& size) {
    return engine::createObject<ZRGridView>([&](ZRGridView* g) { return g->initWithSize(size); });
}

ZRGridView::~ZRGridView() {
    if (m_adapter) m_adapter->release();
    OwnTouchListener::drop(m_listener);
}

bool ZRGridView::initWithSize(const engine::Size& size) {
    if (!Layer::init()) return false;
    setContentSize(size);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    // Layers ignore their anchor when positioned unless told otherwise; with this the grid is
    // placed by its centre.
    setIgnoreAnchorPointForPosition(false);

    // The grid feeds the menu and the scroll view by hand: their own listeners go.
    m_menu = engine::Menu::create();
    m_menu->setPosition(0, 0);
    if (m_menu->getTouchListener())
        engine::EventDispatcher::instance().removeListener(m_menu->getTouchListener());

    m_container = engine::Layer::create();
    m_scrollView = ScrollView::create(size, m_container);
    m_scrollView->setPosition(0, 0);
    m_scrollView->setDelegate(this);
    m_scrollView->setDirection(ScrollView::Direction::VERTICAL);
    addChild(m_scrollView, 1);
    m_scrollView->setTouchEnabled(false);

    m_touchLayer = engine::Layer::create();
    m_touchLayer->setContentSize(size);
    m_touchLayer->setPosition(0, 0);
    addChild(m_touchLayer, 0);

    m_listener =
        OwnTouchListener::make<ZRGridView>(this, &ZRGridView::TouchBegan, &ZRGridView::TouchMoved,
                                           &ZRGridView::TouchEnded, &ZRGridView::TouchCancelled, true);
    // Bound to the touch layer, whose size is the visible window, so TouchBegan tests against the
    // window and not against the longer content.
    engine::EventDispatcher::instance().addListener(m_listener, m_touchLayer);

    m_container->addChild(m_menu);
    return true;
}

void ZRGridView::setDirection(ScrollView::Direction direction) {
    // Changes only the scroll view; the cells stay where they are until layoutView runs again, so
    // the direction belongs before setAdapter.
    m_scrollView->setDirection(direction);
}

bool ZRGridView::isHorizontal() const {
    return m_scrollView->getDirection() == ScrollView::Direction::HORIZONTAL;
}

float ZRGridView::offsetAlong() const {
    const Vec2 offset = m_scrollView->getContentOffset();
    switch (m_scrollView->getDirection()) {
        case ScrollView::Direction::HORIZONTAL:
            return offset.x;
        case ScrollView::Direction::VERTICAL:
            return offset.y;
        default:
            return 0;
    }
}

void ZRGridView::setAdapter(ZRAdapter* adapter) {
    if (!adapter) return;
    // Retain first: the adapter the grid already holds may be passed again.
    engine::assignRetained(m_adapter, adapter);
    // Runs even for the adapter already held, so passing it again rebuilds the cells after its
    // data has changed.
    layoutView();
}

void ZRGridView::setScrollCallback(ZRGridViewScrollCallback* callback) {
    if (callback) m_scrollCallback = callback;
}

// A negative step asks layoutView to derive it as cell size plus spacing at the next layout. A
// step of 0 turns the snap off, as adjustScrollView then returns at once.
void ZRGridView::setAdjustStep(float step) {
    m_autoStep = step < 0;
    if (!m_autoStep) m_step = step;
}

void ZRGridView::setBackground(engine::Node* background) {
    if (!background) return;
    background->setAnchorPoint(Vec2(0.5f, 0.5f));
    background->setIgnoreAnchorPointForPosition(false);
    background->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    addChild(background, -1);
}

// A horizontal grid fills column by column and a vertical one row by row. With three rows, index 7
// of a horizontal grid is row 1, column 2; with three columns, index 7 of a vertical grid is row
// 2, column 1.
int ZRGridView::calculateRow(int index) const {
    return isHorizontal() ? index % rowsOrOne() : index / columnsOrOne();
}

int ZRGridView::calculateColumn(int index) const {
    return isHorizontal() ? index / rowsOrOne() : index % columnsOrOne();
}

// Drops the old cells, sizes the content from the adapter's item size, puts the scroll offset at
// the start of the strip and then places a fresh cell for each index.
void ZRGridView::layoutView() {
    m_menu->removeAllChildren(true);
    m_cells.clear();
    if (!m_adapter || m_adapter->getCount() <= 0) return;
    const int count = m_adapter->getCount();
    const float w = m_adapter->getItemWidth();
    const float h = m_adapter->getItemHeight();
    const engine::Size view = getContentSize();

    if (isHorizontal()) {
        const int rows = rowsOrOne();
        // Rounds up, so a partly filled last column counts: 7 cells in 3 rows need 3 columns.
        const int columns = count / rows + (count % rows ? 1 : 0);
        engine::log("col:%d", columns);
        const float width = m_marginLeft + columns * w + m_hSpacing * (columns - 1) + m_marginRight;
        if (m_autoStep) m_step = m_hSpacing + w;
        m_scrollView->setContentSize(engine::Size(width, view.height));
        // The most negative offset, at which the far end touches the edge of the view. Five
        // columns of 100 with spacing 10 and margins 10 are 560 wide; in a view of 320 this gives
        // -240. A result of 0 or more means that everything fits and there is nothing to scroll.
        m_minOffsetX = view.width - width;
        m_canScroll = m_minOffsetX < 0;
        m_scrollView->setContentOffset(Vec2(0, 0));
    } else {
        const int columns = columnsOrOne();
        const int rows = count / columns + (count % columns ? 1 : 0);
        const float height = m_marginTop + rows * h + m_vSpacing * (rows - 1) + m_marginBottom;
        if (m_autoStep) m_step = m_vSpacing + h;
        m_scrollView->setContentSize(engine::Size(view.width, height));
        m_minOffsetY = view.height - height;
        m_canScroll = m_minOffsetY < 0;
        // Node space grows upwards, so the first row shows at the lowest offset, not at 0 as in
        // the horizontal case.
        m_scrollView->setContentOffset(Vec2(0, m_minOffsetY));
    }

    const float left = m_marginLeft;
    const float top = m_container->getContentSize().height - m_marginTop;
    for (int i = 0; i < count; ++i) {
        engine::MenuItem* cell = m_adapter->getView(i, nullptr, m_menu);
        if (!cell) {
            engine::log("ZRGridView: the adapter gave no cell %d", i);
            // Positions come from the index, so a missing cell leaves a gap and the others keep
            // their places.
            continue;
        }
        m_cells.pushBack(cell);
        cell->setCallback([this](engine::Ref* sender) { menuCallback(sender); });
        cell->setAnchorPoint(m_cellAnchor);
        // The index travels with the cell as text, and menuCallback reads it back on a click.
        cell->setUserObject(engine::RefString::format("%d", i));
        const int row = calculateRow(i);
        const int column = calculateColumn(i);
        // Placement uses the cell's own scaled box, while the content size and the step came from
        // the adapter's item size; the two must agree for the cells to fill the content and line
        // up with the steps.
        const engine::Size box = cell->getBoundingBox().size;
        const Vec2 anchor = cell->getAnchorPoint();
        // With left 10, spacing 10, a box 100 wide and anchor 0.5, column 2 gets x = 10 + 200 + 20
        // + 50 = 280. In y the same terms are subtracted from the top.
        const float x = left + column * box.width + m_hSpacing * column + box.width * anchor.x;
        const float y = top - row * box.height - m_vSpacing * row - box.height * anchor.y;
        cell->setPosition(x, y);
        engine::log("x:%f,y:%f", x, y);
        m_menu->addChild(cell);
    }
    tellScrollEnd();
}

bool ZRGridView::TouchBegan(engine::Touch* touch, engine::Event* event) {
    if (!isVisible()) return false;
    const engine::Size& size = m_touchLayer->getContentSize();
    if (!engine::Rect(0, 0, size.width, size.height)
             .containsPoint(m_touchLayer->convertTouchToNodeSpace(touch)))
        return false;
    // Another finger while the grid follows one, or any touch while a snap
    // runs: swallowed, and it does nothing for its whole life.
    const bool following = m_touchId != kNoTouch && m_touchId != touch->getID() &&
                           engine::EventDispatcher::instance().findTouch(m_touchId);
    // A followed touch that the dispatcher no longer knows does not count, so a lost release
    // cannot block the grid: the next touch takes over.
    if (following || m_locked) return true;
    m_touchId = touch->getID();
    m_touchBeganPoint = touch->getLocation();
    // The snap is measured from this offset, so it has to be taken before the scroll view sees the
    // touch.
    m_beganOffset = offsetAlong();
    // Menu and scroll view both start on the touch, since a click cannot be told from a scroll
    // yet. The result records whether the menu is owed an end or a cancel.
    m_menuTouched = m_menu->onTouchBegan(touch, event);
    m_scrollView->setTouchEnabled(false);
    if (m_scrollEnable) m_scrollView->onTouchBegan(touch, event);
    return true;
}

// Filters out the fingers that TouchBegan swallowed without following. With ending set it also
// forgets the touch, so the grid is free for the next one whatever the caller does afterwards.
bool ZRGridView::follows(const engine::Touch* touch, bool ending) {
    if (m_touchId == kNoTouch || touch->getID() != m_touchId) return false;
    if (ending) m_touchId = kNoTouch;
    return true;
}

void ZRGridView::TouchMoved(engine::Touch* touch, engine::Event* event) {
    if (!follows(touch, false)) return;
    const Vec2 delta = touch->getDelta();
    // Measured per event, not from the start of the touch: a trembling finger neither scrolls nor
    // loses its press, and a slow drag made of such small steps is ignored too.
    if (std::fabs(delta.x) <= kTapDistance && std::fabs(delta.y) <= kTapDistance) return;
    if (m_locked || !m_scrollEnable) return;
    m_scrollView->onTouchMoved(touch, event);
    // Once the content has been dragged, the touch can no longer click a cell.
    releasePress(touch, event);
}

void ZRGridView::releasePress(engine::Touch* touch, engine::Event* event) {
    if (!m_menuTouched) return;
    m_menu->onTouchCancelled(touch, event);
    // Clearing the flag ensures that the menu gets a single cancel or end for each press.
    m_menuTouched = false;
}

void ZRGridView::TouchEnded(engine::Touch* touch, engine::Event* event) {
    if (!follows(touch, true)) return;
    if (m_locked) {
        // A step move took the grid from under the finger: the scroll view and
        // the menu let the touch go, no cell fires and nothing scrolls.
        m_scrollView->onTouchCancelled(touch, event);
        releasePress(touch, event);
        return;
    }
    // Goes first, so that the offsets read below already include what the scroll view does on
    // release.
    if (m_scrollEnable) m_scrollView->onTouchEnded(touch, event);
    const Vec2 moved = touch->getLocation() - m_touchBeganPoint;
    // Only movement along the strip tells a click from a scroll here; drift across it is not
    // counted.
    const float distance = isHorizontal() ? moved.x : moved.y;
    engine::log("distance:%f", distance);
    if (!m_scrollEnable || std::fabs(distance) < kTapDistance) {
        if (m_menuTouched) {
            // Cleared before the menu is told, because its handler may run the click callback,
            // which can call back into the grid.
            m_menuTouched = false;
            m_menu->onTouchEnded(touch, event);
            engine::log("excute menu click!");
        }
        // A finger that went back and forth may have scrolled the content a
        // little: it still comes to rest on a step.
        if (!m_scrollEnable || offsetAlong() == m_beganOffset) return;
    } else if (m_menuTouched) {
        releasePress(touch, event);
        engine::log("cancel menu click!");
    }
    const float o = offsetAlong();
    // The snap starts only from inside the range; an offset beyond either end is left to the
    // scroll view.
    if (m_canScroll && minOffsetAlong() <= o && o <= 0) adjustScrollView(o - m_beganOffset);
    engine::log("m_EndOffset:%f", o);
}

void ZRGridView::TouchCancelled(engine::Touch* touch, engine::Event* event) {
    if (!follows(touch, true)) return;
    if (m_scrollEnable) {
        m_scrollView->onTouchCancelled(touch, event);
        const float o = offsetAlong();
        if (m_canScroll && minOffsetAlong() <= o && o <= 0) {
            adjustScrollView(o - m_beganOffset);
        } else {
            // A cancelled touch that left the strip past an end is put on that end at once,
            // without animation: with a minimum of -240, an offset of -260 becomes -240 and one of
            // 15 becomes 0.
            const float edge = o < 0 ? minOffsetAlong() : 0;
            const Vec2 offset = m_scrollView->getContentOffset();
            m_scrollView->setContentOffset(isHorizontal() ? Vec2(edge, offset.y) : Vec2(offset.x, edge));
        }
    }
    releasePress(touch, event);
}

// Moves the content to a whole number of steps from where the touch began, d being the distance
// scrolled since then. Less than half a step left over goes back, half or more goes on. With a
// step of 110, d = -150 leaves r = -40 and moves +40, one step in all; d = -180 leaves r = -70 and
// moves -40, two steps in all.
void ZRGridView::adjustScrollView(float d) {
    // Besides avoiding a division by 0, this leaves the grid unlocked, and no scroll end is
    // reported.
    if (m_step == 0) return;
    m_locked = true;
    const float r = d - std::trunc(d / m_step) * m_step;
    const float cur = offsetAlong();
    float move;
    if (std::trunc(double(std::fabs(r)) / m_step + 0.5) == 0)
        move = -r;
    else
        move = r > 0 ? m_step - r : -(m_step - std::fabs(r));
    // The snap never rests past either end of the strip.
    const float target = std::clamp(cur + move, std::min(minOffsetAlong(), 0.f), 0.f);
    move = target - cur;
    // A full step takes one second and a part of it proportionally less: 40 of 110 takes about
    // 0.36 s. It is worked out after the clamp, so a shortened move is also quicker.
    const float duration = std::fabs(move / m_step);
    const Vec2 destination = isHorizontal() ? Vec2(target, 0) : Vec2(0, target);
    // Any scrolling still running in the scroll view has to end first, or it would pull the
    // content away from the target.
    m_scrollView->unscheduleAllCallbacks();
    m_scrollView->stopAllActions();
    m_scrollView->setContentOffsetAnimated(destination, duration);
    // The lock outlasts the animation by kUnlockDelay, so the end is reported only after the
    // content has come to rest.
    runAction(engine::Sequence::create(engine::Delay::create(duration + kUnlockDelay),
                                       engine::CallBack::create([this]() { unlock(); })));
}

void ZRGridView::unlock() {
    m_locked = false;
    tellScrollEnd();
}

void ZRGridView::tellScrollEnd() {
    if (!m_scrollCallback) return;
    const Vec2 offset = m_scrollView->getContentOffset();
    m_scrollCallback->onScrollEnd(offset.x, offset.y);
}

void ZRGridView::stepBy(float delta, bool canMove) {
    if (m_locked) return;
    if (!canMove) return;
    // Also seen by a finger already on the grid: its later moves are ignored, and a release during
    // the move is turned into a cancel by TouchEnded.
    m_locked = true;
    const Vec2 offset = m_scrollView->getContentOffset();
    m_scrollView->setContentOffsetAnimated(
        isHorizontal() ? Vec2(offset.x + delta, 0) : Vec2(0, offset.y + delta), kStepMoveSeconds);
    runAction(engine::Sequence::create(engine::Delay::create(kStepMoveSeconds),
                                       engine::CallBack::create([this]() { unlock(); })));
}

void ZRGridView::moveNextStep() {
    const Vec2 offset = m_scrollView->getContentOffset();
    // The next step lowers the offset and the previous one raises it; each is refused once its end
    // of the range has been reached.
    stepBy(-m_step, isHorizontal() ? offset.x > m_minOffsetX : offset.y > m_minOffsetY);
}

void ZRGridView::movePreStep() {
    const Vec2 offset = m_scrollView->getContentOffset();
    stepBy(m_step, isHorizontal() ? offset.x < 0 : offset.y < 0);
}

bool ZRGridView::isNearToLeftTopSide() const {
    return offsetAlong() >= 0;
}

bool ZRGridView::isNearToRightBottomSide() const {
    return offsetAlong() <= minOffsetAlong();
}

void ZRGridView::menuCallback(engine::Ref* sender) {
    auto* cell = dynamic_cast<engine::MenuItem*>(sender);
    // The sender is checked by type because the callback receives a plain Ref; without a click
    // callback the press does nothing.
    if (!cell || !m_clickCallback) return;
    auto* index = dynamic_cast<engine::RefString*>(cell->getUserObject());
    // The grid's tag goes along, so one callback can serve several grids. The count is asked for
    // again because the adapter may have been emptied since the layout.
    if (index && m_adapter && m_adapter->getCount() > 0) m_clickCallback(getTag(), cell, index->intValue());
}

// Reached through the delegate set in initWithSize; it passes on the current offset, while
// tellScrollEnd reports the one at rest.
void ZRGridView::scrollViewDidScroll(engine::ScrollView* view) {
    if (!m_scrollCallback) return;
    const Vec2 offset = view->getContentOffset();
    m_scrollCallback->onScrolling(offset.x, offset.y);
}

void ZRGridView::scrollViewDidZoom(engine::ScrollView*) {}
