#pragma once
// A grid of tappable picture cells that scrolls in one direction and, after a
// drag, settles on a whole step (one cell plus one gap). Cells come from an
// adapter; a tap reports (grid tag, cell, index). The grid tells taps from
// drags itself: its one touch listener feeds each touch by hand to an inner
// clipped scroll view and to the menu holding the cells, so a drag never
// fires a cell and a tap never scrolls. It follows one touch at a time (the
// one it claimed first); other fingers are swallowed and do nothing until
// that touch ends or is cancelled, so the strip always rests on a step.
//
// The layout numbers are public fields the owner writes after create() and
// before setAdapter(). The grid is placed by its centre.

#include <functional>

#include "engine/base/RefVector.h"
#include "engine/render/ScrollView.h"
#include "engine/render/ScrollViewDelegate.h"
#include "engine/scene/Layer.h"

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class Menu;
class MenuItem;
class Touch;
}  // namespace engine

class ZRAdapter;
class ZRGridViewScrollCallback;

class ZRGridView : public engine::Layer, public engine::ScrollViewDelegate {
  public:
    using ClickCallback = std::function<void(int gridTag, engine::MenuItem* cell, int index)>;

    /// Null when the layer cannot be initialised.
    static ZRGridView* create(const engine::Size& size);
    ZRGridView() = default;
    ~ZRGridView() override;

    virtual bool initWithSize(const engine::Size& size);
    virtual bool TouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void TouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void TouchEnded(engine::Touch* touch, engine::Event* event);
    virtual void TouchCancelled(engine::Touch* touch, engine::Event* event);

    void setItemClickCall(ClickCallback callback) { m_clickCallback = std::move(callback); }
    /// Forwarded to the scroll view; the owner sets it before the adapter.
    void setDirection(engine::ScrollView::Direction direction);
    /// Retains the adapter (null ignored), releases the previous one, lays out anew.
    void setAdapter(ZRAdapter* adapter);
    ZRAdapter* getAdapter() const { return m_adapter; }
    void refresh() { layoutView(); }
    /// Off: touches no longer scroll; cell taps still work.
    void setScrollEnable(bool on) { m_scrollEnable = on; }
    /// A null observer leaves the old one.
    void setScrollCallback(ZRGridViewScrollCallback* callback);
    ZRGridViewScrollCallback* getScrollCallback() const { return m_scrollCallback; }
    /// Negative: the step follows each layout; otherwise a fixed step.
    void setAdjustStep(float step);
    /// Placed by its centre at the grid's centre, behind the cells.
    void setBackground(engine::Node* background);
    void moveNextStep();
    void movePreStep();
    bool isNearToLeftTopSide() const;
    bool isNearToRightBottomSide() const;
    int calculateRow(int index) const;
    int calculateColumn(int index) const;
    void loadLayoutConfig(const std::string& text, int value) { (void)text, (void)value; }
    bool isLocked() const { return m_locked; }
    float getStep() const { return m_step; }

    void menuCallback(engine::Ref* sender);
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView* view) override;

    static constexpr float kTapDistance = 10;
    static constexpr float kUnlockDelay = 0.2f;
    static constexpr float kStepMoveSeconds = 0.5f;

    engine::ScrollView* m_scrollView = nullptr;
    engine::Vector<engine::MenuItem*> m_cells;
    float m_marginTop = 0, m_marginLeft = 0, m_marginRight = 0, m_marginBottom = 0;
    float m_hSpacing = 0, m_vSpacing = 0;
    int m_columns = 0;
    int m_rows = 0;

  protected:
    void layoutView();
    /// Snaps to a whole step after a drag that moved the content by d.
    void adjustScrollView(float d);
    void unlock();
    bool isHorizontal() const;
    /// The content offset along the scroll direction (0 for other directions).
    float offsetAlong() const;
    float minOffsetAlong() const { return isHorizontal() ? m_minOffsetX : m_minOffsetY; }
    /// Rows of a horizontal grid and columns of a vertical one, at least 1.
    int rowsOrOne() const { return m_rows < 1 ? 1 : m_rows; }
    int columnsOrOne() const { return m_columns < 1 ? 1 : m_columns; }
    void stepBy(float delta, bool canMove);
    void tellScrollEnd();
    /// Whether the touch is the one the grid follows; an ending one is let go.
    bool follows(const engine::Touch* touch, bool ending);
    /// The pressed cell, if any, is released without firing.
    void releasePress(engine::Touch* touch, engine::Event* event);

    ClickCallback m_clickCallback;
    ZRGridViewScrollCallback* m_scrollCallback = nullptr;
    bool m_canScroll = false;
    bool m_scrollEnable = true;
    bool m_locked = false;
    bool m_menuTouched = false;
    engine::Vec2 m_cellAnchor{0.5f, 0.5f};
    ZRAdapter* m_adapter = nullptr;
    engine::Layer* m_touchLayer = nullptr;
    engine::Node* m_container = nullptr;
    engine::Vec2 m_touchBeganPoint;
    engine::Menu* m_menu = nullptr;
    float m_beganOffset = 0;
    /// The id of the touch the grid follows, or kNoTouch.
    int m_touchId = kNoTouch;
    static constexpr int kNoTouch = -1;
    float m_step = 0;
    float m_minOffsetY = 0, m_minOffsetX = 0;
    bool m_autoStep = true;

  private:
    engine::EventListenerTouchOneByOne* m_listener = nullptr;
};
