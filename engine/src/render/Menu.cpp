/*
 * Turns a touch into a press on one of the menu's items. A touch that begins on an item puts the
 * menu into TRACKING_TOUCH; as it moves, the item under it becomes the selected one, and lifting
 * it activates that item. selected_ does not own its item, so removeChild has to clear it.
 */
#include "engine/render/Menu.h"

#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/Touch.h"
#include "engine/render/MenuItem.h"

namespace engine {

Menu* Menu::create() {
    return create({});
}

Menu* Menu::create(std::initializer_list<MenuItem*> items) {
    return createObject<Menu>([&](Menu* menu) {
        if (!menu->init()) return false;
        for (MenuItem* item : items)
            if (item) menu->addChild(item);
        return true;
    });
}

Menu::Menu() {
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
}

bool Menu::init() {
    if (!Layer::init()) return false;
    setIgnoreAnchorPointForPosition(true);
    setPosition(Vec2::ZERO);
    listener_ = EventListenerTouchOneByOne::create();
    listener_->setSwallowTouches(true);
    listener_->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    listener_->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
    listener_->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
    listener_->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
    return EventDispatcher::instance().addListener(listener_, this);
}

bool Menu::visibleWithAncestors() const {
    for (const Node* n = this; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

MenuItem* Menu::itemAt(const Vec2& worldPoint) const {
    const auto& children = getChildren().raw();
    // Runs from the last child to the first, so where items overlap the later one wins.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (item && item->isVisible() && item->isEnabled() && item->containsWorldPoint(worldPoint))
            return item;
    }
    return nullptr;
}

void Menu::select(MenuItem* item) {
    // Moves within the same item stop here, so it is not told again that it is selected.
    if (item == selected_) return;
    if (selected_) selected_->unselected();
    selected_ = item;
    if (selected_) selected_->selected();
}

bool Menu::onTouchBegan(Touch* touch, Event*) {
    // While one touch is tracked, a second is refused.
    if (state_ != State::WAITING || !enabled_ || !visibleWithAncestors()) return false;
    MenuItem* item = itemAt(touch->getLocation());
    if (!item) return false;
    select(item);
    state_ = State::TRACKING_TOUCH;
    return true;
}

void Menu::onTouchMoved(Touch* touch, Event*) {
    if (state_ != State::TRACKING_TOUCH) return;
    // Sliding off every item selects nothing, and sliding onto any usable item selects that one,
    // even if the touch began elsewhere.
    select(itemAt(touch->getLocation()));
}

void Menu::onTouchEnded(Touch*, Event*) {
    if (state_ != State::TRACKING_TOUCH) return;
    // Reset before the null check, so a touch lifted outside the items also leaves the menu ready
    // for the next one.
    state_ = State::WAITING;
    MenuItem* item = selected_;
    if (!item) return;
    item->retain();  // the callback may remove it
    select(nullptr);
    item->activate();
    item->release();
}

void Menu::onTouchCancelled(Touch*, Event*) {
    if (state_ != State::TRACKING_TOUCH) return;
    state_ = State::WAITING;
    select(nullptr);
}

void Menu::removeChild(Node* child, bool cleanup) {
    // The touch stays tracked, but lifting it activates nothing unless it has moved onto another
    // item.
    if (child == selected_) selected_ = nullptr;
    Layer::removeChild(child, cleanup);
}

}  // namespace engine
