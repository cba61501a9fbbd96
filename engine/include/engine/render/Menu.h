#pragma once
// A window-sized layer of menu items at (0, 0) (anchor ignored) that cascades
// colour and opacity. When created it registers one swallowing one-by-one
// touch listener (scene-graph priority) and never re-adds it, so an owner
// that removed it keeps it removed; the handlers are public and may be fed
// by hand.
//
// Began claims the touch when the menu is waiting, visible with all its
// ancestors and enabled, and an enabled, visible item (front-most first)
// contains it: that item is selected. Moved selects the item under the
// finger (none off every item). Ended unselects and activates the selected
// item without testing the position again; cancelled only unselects.

#include <initializer_list>

#include "engine/scene/Layer.h"

namespace engine {

class Event;
class EventListenerTouchOneByOne;
class MenuItem;
class Touch;

class Menu : public Layer {
  public:
    enum class State { WAITING, TRACKING_TOUCH };

    static Menu* create();
    /// Null entries are skipped.
    static Menu* create(std::initializer_list<MenuItem*> items);
    Menu();
    bool init() override;

    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    State getState() const { return state_; }
    MenuItem* getSelectedItem() const { return selected_; }
    /// The listener registered at creation (it may have been removed since).
    EventListenerTouchOneByOne* getTouchListener() const { return listener_; }

    bool onTouchBegan(Touch* touch, Event* event);
    void onTouchMoved(Touch* touch, Event* event);
    void onTouchEnded(Touch* touch, Event* event);
    void onTouchCancelled(Touch* touch, Event* event);

    void removeChild(Node* child, bool cleanup = true) override;

  private:
    /// The front-most enabled, visible item containing the world point.
    MenuItem* itemAt(const Vec2& worldPoint) const;
    bool visibleWithAncestors() const;
    void select(MenuItem* item);

    EventListenerTouchOneByOne* listener_ = nullptr;  // held by the dispatcher
    MenuItem* selected_ = nullptr;                    // a child, held by the tree
    State state_ = State::WAITING;
    bool enabled_ = true;
};

}  // namespace engine
