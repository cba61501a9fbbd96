/*
 * Lays the adapter's items out in a column or row inside a scrolling container and decides whether
 * a finger taps, scrolls or drags an item out. An item's own listener reports first through
 * touchDown(), which notes the item; the list's onTouchBegan() then locks that item's moves.
 * onTouchMoved() either unlocks the item or forgets it and lets the strip scroll. The end or
 * cancel releases whatever item is still noted. One finger at a time may hold the list.
 */
#include "widgets/MyScollView.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/Touch.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scheduler.h"
#include "widgets/EventSprite.h"
#include "widgets/MyBaseAdapter.h"

namespace {
constexpr float kDegreesPerRadian = 57.29578f;
}

MyScollView* MyScollView::create(float width, float height) {
    return engine::createObject<MyScollView>([&](MyScollView* v) {
        if (!v->init()) return false;
        v->setViewSize(engine::Size(width, height));
        return true;
    });
}

MyScollView::MyScollView() {
    setIgnoreAnchorPointForPosition(false);
}

MyScollView::~MyScollView() {
    if (adapter) adapter->release();
}

void MyScollView::setAdapter(MyBaseAdapter* a) {
    // The list holds a reference to its adapter, given back in the destructor; the adapter's
    // pointer to the list is not retained.
    engine::assignRetained(adapter, a);
    if (!adapter) return;
    adapter->setMyScollView(this);
    items.clear();
    float maxW = 0, maxH = 0;
    for (int i = 0; i < adapter->getCount(); ++i) {
        EventSprite* item = adapter->getItem(i);
        if (!item) {
            engine::log("MyScollView: no item for entry %d", i);
            continue;
        }
        items.pushBack(item);
        maxW = std::max(maxW, item->getContentSize().width);
        maxH = std::max(maxH, item->getContentSize().height);
    }
    if (isColumn())
        layOutColumn(maxW);
    else
        layOutRow(maxH);
}

// Both callbacks belong to the list once an item is bound; replacing them on an item cuts it off
// from taps and from the drag decision.
void MyScollView::bind(EventSprite* item) {
    item->touchBeganCall = [this](EventSprite* s, int tag, engine::Touch* t) { return touchDown(s, tag, t); };
    item->touchEndedCall = [this](EventSprite* s, int tag, engine::Touch* t) { touchEnd(s, tag, t); };
}

void MyScollView::layOutColumn(float maxW) {
    const engine::Size view = getViewSize();
    float x = marginLeft + std::max(maxW, view.width) / 2;
    float y = marginBottom;
    // y grows upwards, so the column is built from the last entry at the bottom to entry 0 on top.
    // With heights 100 and 50, space 10 and no margins, entry 1 is centred at 25 and entry 0 at
    // 110; the height is 170 - 10 = 160.
    for (size_t i = items.size(); i-- > 0;) {
        EventSprite* item = items.at(i);
        bind(item);
        float h = item->getContentSize().height;
        y += h / 2;
        item->setPosition(x, y);
        y += h / 2 + space;
        getContainer()->addChild(item, item->getLocalZOrder());
        // Saved after placing, so a draggable item flies back to its slot.
        item->savePosition();
    }
    setContentSize(engine::Size(x + maxW / 2 + marginRight, marginTop + y - space));
    // Shows the top of the column first: content 800 high in a view of 600 gets the offset -200.
    setContentOffset(engine::Vec2(0, view.height - getContentSize().height));
}

void MyScollView::layOutRow(float maxH) {
    const engine::Size view = getViewSize();
    float y = marginBottom + std::max(maxH, view.height) / 2;
    float x = marginLeft;
    // Entry 0 is leftmost. With widths 100 and 80, space 10 and no left margin the centres are at
    // 50 and 160.
    for (EventSprite* item : items) {
        bind(item);
        float w = item->getContentSize().width;
        x += w / 2;
        item->setPosition(x, y);
        x += w / 2 + 2 * space;  // twice the space between items in a row
        getContainer()->addChild(item, item->getLocalZOrder());
        item->savePosition();
    }
    setContentSize(engine::Size(marginRight + x - space, y + maxH / 2 + marginTop));
    setContentOffset(engine::Vec2(0, 0));
}

// Drops all touch state before the items go, since touchedItem is a plain pointer into the old
// layout. The new container must be in place before setAdapter(), which adds the items to whatever
// getContainer() returns.
void MyScollView::changeAdapter(MyBaseAdapter* a) {
    engine::Scheduler::instance().unscheduleAllForTarget(this);
    touches_.clear();
    dragging_ = false;
    touchMoved_ = false;
    touchedItem = nullptr;
    setContainer(engine::Layer::create());
    setAdapter(a);
}

void MyScollView::updateButton() {
    changeAdapter(adapter);
}

bool MyScollView::heldByOtherFinger(const engine::Touch* touch) const {
    // A tracked touch counts only while the dispatcher still has it down; one that ended unnoticed
    // does not block the list.
    for (const engine::Touch* t : touches_)
        if (t != touch && engine::EventDispatcher::instance().isDown(t)) return true;
    return false;
}

// The answer goes back through the item's onTouchBegan(), so false makes the item refuse the touch
// as well.
bool MyScollView::touchDown(EventSprite* item, int, engine::Touch* touch) {
    if (heldByOtherFinger(touch)) return false;
    // Items of an earlier layout that are still on screen take no touch.
    if (!items.contains(item)) return false;
    // The item has tested only its own visible flag; a hidden list or ancestor must refuse the
    // touch too.
    for (const engine::Node* n = this; n; n = n->getParent())
        if (!n->isVisible()) return false;
    // Items scrolled beyond the clipped view keep their listeners and would otherwise react where
    // nothing is drawn.
    if (isClippingToBounds()) {
        const engine::Size view = getViewSize();
        if (!engine::Rect(0, 0, view.width, view.height).containsPoint(convertTouchToNodeSpace(touch)))
            return false;
    }
    touchedItem = item;
    return true;
}

void MyScollView::touchEnd(EventSprite* item, int, engine::Touch*) {
    auto index = items.getIndex(item);
    bool tapped = !isMoved || item->isRequsetMove();
    // The index is negative for an item no longer in the list, and then no click is sent.
    if (index >= 0 && tapped && adapter) {
        // Held in a local copy because the handler may change the list's adapter while it runs.
        // For the same reason releaseTouchedItem() accepts an item already cleared by
        // changeAdapter().
        MyBaseAdapter::ItemClick call = adapter->getItemClick();
        if (call) call(item, int(index), this);
    }
    releaseTouchedItem();
}

void MyScollView::releaseTouchedItem() {
    if (!touchedItem) return;
    touchedItem->setLockMove(false);
    touchedItem = nullptr;
}

bool MyScollView::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    // One finger at a time: another finger landing while one holds the list
    // is not taken and leaves that finger's scroll, tap and item alone.
    if (heldByOtherFinger(touch)) return false;
    isMoved = false;
    // Touches still tracked here ended without the list hearing of it: they
    // go, and the drag they left behind with them, or no touch is ever taken.
    touches_.clear();
    dragging_ = false;
    touchMoved_ = false;
    bool taken = ScrollView::onTouchBegan(touch, event);
    // Locked while the list holds the touch, until the direction of the move is known. If the list
    // did not take it, the item may move at once.
    if (touchedItem) touchedItem->setLockMove(taken);
    return taken;
}

void MyScollView::onTouchMoved(engine::Touch* touch, engine::Event* event) {
    if (touchedItem && touchedItem->isRequsetMove()) {
        // The item is being dragged out: the strip stays still.
        engine::Scheduler::instance().unscheduleAllForTarget(this);
        getContainer()->stopAllActions();
        return;
    }
    if (touches_.size() > 1) touches_.erase(0);
    ScrollView::onTouchMoved(touch, event);

    engine::Vec2 delta = touch->getLocation() - touch->getStartLocation();
    float distance = delta.length();
    // The absolute value folds up and down together: (0, 40) and (0, -40) both give 90 degrees,
    // and the range is 0 to 180.
    float angle = std::fabs(std::atan2(delta.y, delta.x) * kDegreesPerRadian);
    // Only travel along the scroll direction spoils a tap; in a row, a finger that slips straight
    // up still taps.
    if (std::fabs(isColumn() ? delta.y : delta.x) > kTapDistance) isMoved = true;
    // Shorter moves are too small to judge. A touch already judged a scroll has no touchedItem
    // left, so it cannot turn into an item drag later.
    if (distance <= kDragDistance || !touchedItem) return;
    // In a row a move of (10, 40) has about 76 degrees and frees the item; (40, 10) has about 14
    // and scrolls.
    bool across = isColumn() ? (angle < 60 || angle > 150) : (angle > 30 && angle < 150);
    if (across)
        touchedItem->setLockMove(false);
    else
        touchedItem = nullptr;  // a scroll: the item stays locked until the touch ends
}

void MyScollView::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    // Does nothing after a scroll, when the item was already forgotten; that item's own end or
    // cancel handler clears its lock.
    releaseTouchedItem();
    ScrollView::onTouchEnded(touch, event);
}

void MyScollView::onTouchCancelled(engine::Touch* touch, engine::Event* event) {
    releaseTouchedItem();
    ScrollView::onTouchCancelled(touch, event);
}
