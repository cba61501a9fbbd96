#pragma once
// Finding nodes of a layout tree by name, and telling widgets by kind.

#include <string>

namespace engine {
class Node;
}

namespace engine::ui {

class Widget;
class Button;
class CheckBox;
class Text;
class ImageView;
class Layout;
class ScrollView;

/// The first node of that exact name: the root itself, then depth first with
/// children in draw order ((z, arrival), so file order for equal z). Null
/// when none (or root is null).
Node* findByName(Node* root, const std::string& name);
/// The first direct child of that name in draw order (a scroll view's
/// children are those of its content).
Node* childByName(Node* node, const std::string& name);

/// The node as that kind, or null (also for null). Plain nodes and sprites
/// from a layout are not widgets.
Widget* asWidget(Node* node);
Button* asButton(Node* node);
CheckBox* asCheckBox(Node* node);
Text* asText(Node* node);
ImageView* asImageView(Node* node);
Layout* asLayout(Node* node);
ScrollView* asScrollView(Node* node);

}  // namespace engine::ui
