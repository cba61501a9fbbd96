/*
 * Finds nodes by name and casts them to widget types, giving null when nothing fits or null is
 * passed in. findByName searches the whole subtree, childByName one level.
 */
#include "engine/ui/NodeLookup.h"

#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace engine::ui {

Node* findByName(Node* root, const std::string& name) {
    if (!root) return nullptr;
    if (root->getName() == name) return root;
    // Depth first, in child order: with duplicate names the first match in that order wins, and a
    // node comes before its own descendants.
    for (Node* child : root->getChildren())
        if (Node* found = findByName(child, name)) return found;
    return nullptr;
}

Node* childByName(Node* node, const std::string& name) {
    if (!node) return nullptr;
    const ScrollView* scroll = asScrollView(node);
    // A scroll view is asked through its own type, since children added to it go into its content.
    for (Node* child : scroll ? scroll->getChildren() : node->getChildren())
        if (child->getName() == name) return child;
    return nullptr;
}

Widget* asWidget(Node* node) {
    return dynamic_cast<Widget*>(node);
}
Button* asButton(Node* node) {
    return dynamic_cast<Button*>(node);
}
CheckBox* asCheckBox(Node* node) {
    return dynamic_cast<CheckBox*>(node);
}
Text* asText(Node* node) {
    return dynamic_cast<Text*>(node);
}
ImageView* asImageView(Node* node) {
    return dynamic_cast<ImageView*>(node);
}
Layout* asLayout(Node* node) {
    // Also matches a ScrollView, which derives from Layout.
    return dynamic_cast<Layout*>(node);
}
ScrollView* asScrollView(Node* node) {
    return dynamic_cast<ScrollView*>(node);
}

}  // namespace engine::ui
