#pragma once
// A menu item shown by up to three nodes (usually sprites): the normal one,
// the selected one while selected and the disabled one while disabled (the
// normal one where a picture is missing). Its content size is the normal
// node's; the nodes are its first children, so children added later (a
// check mark) draw above them.

#include "engine/render/MenuItem.h"

namespace engine {

class MenuItemSprite : public MenuItem {
  public:
    /// Null (logged) without a normal node.
    static MenuItemSprite* create(Node* normal, Node* selected = nullptr, Node* disabled = nullptr);
    bool initWithNodes(Node* normal, Node* selected, Node* disabled);

    Node* getNormalImage() const { return normal_; }
    Node* getSelectedImage() const { return selected_; }
    Node* getDisabledImage() const { return disabled_; }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

  private:
    /// Shows exactly one of the nodes for the current state.
    void showState();

    Node* normal_ = nullptr;  // children, held by the tree
    Node* selected_ = nullptr;
    Node* disabled_ = nullptr;
};

}  // namespace engine
