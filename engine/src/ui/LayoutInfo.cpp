/*
 * Looks up a node's LayoutInfo component by its fixed name; idOf falls back to the node's name
 * without one.
 */
#include "LayoutInfo.h"

#include "engine/scene/Node.h"

namespace engine::ui {

LayoutInfo* LayoutInfo::of(const Node* node) {
    return dynamic_cast<LayoutInfo*>(node->getComponent(kName));
}

std::string LayoutInfo::idOf(const Node* node) {
    LayoutInfo* info = of(node);
    return info ? info->id : node->getName();
}

}  // namespace engine::ui
