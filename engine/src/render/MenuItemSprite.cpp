/*
 * Shows one of up to three child nodes, depending on whether the item is enabled and selected.
 * Each state change goes to the base class first, because showState then reads the state back from
 * it.
 */
#include "engine/render/MenuItemSprite.h"

#include "engine/base/Log.h"

namespace engine {

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled) {
    if (!normal) {
        warn("MenuItemSprite: create failed: no normal picture");
        return nullptr;
    }
    return createObject<MenuItemSprite>(
        [&](MenuItemSprite* item) { return item->initWithNodes(normal, selected, disabled); });
}

bool MenuItemSprite::initWithNodes(Node* normal, Node* selected, Node* disabled) {
    if (!MenuItem::init()) return false;
    normal_ = normal;
    selected_ = selected;
    disabled_ = disabled;
    for (Node* image : {normal_, selected_, disabled_}) {
        if (!image) continue;
        image->setAnchorPoint(Vec2::ZERO);
        image->setPosition(Vec2::ZERO);
        addChild(image);
    }
    // The normal picture alone sets the size, and with it the touch area, even when the others are
    // larger.
    setContentSize(normal_->getContentSize());
    showState();
    return true;
}

void MenuItemSprite::selected() {
    MenuItem::selected();
    showState();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    showState();
}

void MenuItemSprite::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    showState();
}

void MenuItemSprite::showState() {
    // A state without its own picture falls back to the normal one, and a disabled item never
    // shows the selected picture.
    Node* shown = normal_;
    if (!isEnabled() && disabled_)
        shown = disabled_;
    else if (isEnabled() && isSelected() && selected_)
        shown = selected_;
    for (Node* image : {normal_, selected_, disabled_})
        if (image) image->setVisible(image == shown);
}

}  // namespace engine
