#pragma once
// A scrolling strip of touchable pictures made by an adapter, in one column
// (vertical direction) or one row (any other direction). It tells a tap from
// a scroll (more than 10 points along the axis), reports taps to the
// adapter's item callback, and lets draggable items be pulled out across the
// axis while the strip stays still. Items must not swallow touches: the list
// sees every touch after its item. It follows one finger at a time: others
// are not taken, by the list or its items, until that finger is up.

#include "engine/base/RefVector.h"
#include "engine/render/ScrollView.h"

class EventSprite;
class MyBaseAdapter;

class MyScollView : public engine::ScrollView {
  public:
    /// A list with a view of width x height, placed by its anchor (centre).
    static MyScollView* create(float width, float height);

    static constexpr float kTapDistance = 10;
    static constexpr float kDragDistance = 8;

    MyScollView();
    ~MyScollView() override;

    /// Lays the adapter's items out (set the direction first).
    virtual void setAdapter(MyBaseAdapter* adapter);
    /// Bound into each item's ended-inside callback: reports a tap.
    virtual void touchEnd(EventSprite* item, int tag, engine::Touch* touch);
    /// Bound into each item's began callback: whether the item may take it.
    virtual bool touchDown(EventSprite* item, int tag, engine::Touch* touch);

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    MyBaseAdapter* getAdapter() const { return adapter; }
    /// Stops scrolling, drops the old items with a new container, lays out anew.
    void changeAdapter(MyBaseAdapter* adapter);
    /// Rebuilds every item from the current adapter.
    void updateButton();

    void setSpace(float s) { space = s; }
    void setMarginLeft(float m) { marginLeft = m; }
    void setMarginRight(float m) { marginRight = m; }
    void setMarginTop(float m) { marginTop = m; }
    void setMarginBottom(float m) { marginBottom = m; }
    bool getIsMoved() const { return isMoved; }
    EventSprite* getTouchedItem() const { return touchedItem; }

    /// The items, index i made from the adapter's entry i.
    engine::Vector<EventSprite*> items;

  protected:
    bool isColumn() const { return getDirection() == Direction::VERTICAL; }
    void bind(EventSprite* item);
    void layOutColumn(float maxW);
    void layOutRow(float maxH);
    void releaseTouchedItem();
    /// A finger other than this one still holds the list.
    bool heldByOtherFinger(const engine::Touch* touch) const;

    bool isMoved = false;
    float space = 0;
    float marginLeft = 0, marginRight = 0, marginTop = 0, marginBottom = 0;
    MyBaseAdapter* adapter = nullptr;
    EventSprite* touchedItem = nullptr;  // not retained
};
