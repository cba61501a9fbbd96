/*
 * Tests whether a world point hits the item and runs its callback on activation.
 */
#include "engine/render/MenuItem.h"

namespace engine {

MenuItem::MenuItem() {
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
}

bool MenuItem::init() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return Node::init();
}

void MenuItem::activate() {
    if (enabled_ && callback_) callback_(this);
}

bool MenuItem::containsWorldPoint(const Vec2& worldPoint) const {
    // Testing in the item's own space accounts for its rotation and scale; the edges count as
    // inside.
    const Vec2 p = convertToNodeSpace(worldPoint);
    const Size& size = getContentSize();
    return p.x >= 0 && p.y >= 0 && p.x <= size.width && p.y <= size.height;
}

}  // namespace engine
