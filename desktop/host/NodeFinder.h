#pragma once
// Finding the nodes a headless run taps: by node name or by class name (the
// screen classes carry no name of their own), among the visible ones.

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Vec2.h"

namespace engine {
class Node;
}

namespace desktop {

/// The class name of the node without its namespaces ("HomeScene").
std::string shortTypeName(const engine::Node* node);

/// The first visible node, pre-order from root (itself included), whose name
/// or class name is `key`; a hidden node hides its subtree. Null when none.
engine::Node* findVisibleNode(engine::Node* root, const std::string& key);

/// A visible node of the running scene by key: a node or class name, or
/// "@PICTURE" for a sprite showing that picture; a "#N" suffix takes the N-th
/// such node (from 0, pre-order) instead of the first. Null when there is none.
engine::Node* findOnScreen(const std::string& key);

/// Every visible node of the running scene (a hidden node hides its
/// subtree) for which `matches` holds, pre-order.
std::vector<engine::Node*> visibleNodes(const std::function<bool(engine::Node*)>& matches);

/// The world position of the centre of the node's content box.
engine::Vec2 centreOf(const engine::Node* node);

}  // namespace desktop
