#pragma once
// The screen fit: which part of the 1136 x 768 design area the device shows
// (the largest part with the device's aspect ratio, keeping the full width or
// the full height), and where the 960 x 640 layout sits in it (centred).
// Layout points are shifted by the centring offset and may be pinned to an
// edge of the real area, keeping their distance from that edge of the layout.

#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

namespace engine {
class Node;
}

namespace visibleFit {

class WBVisibleFit {
  public:
    /// Computes the real design size from the view's frame size and centres
    /// `design` in it. Without a view or with an empty frame nothing changes.
    static void setDesignSize(const engine::Size& design);

    /// Places the node at the placed point of the layout point (x, y).
    static void setPosition(engine::Node* node, float x, float y, bool top = false, bool bottom = false,
                            bool left = false, bool right = false);
    /// The placed point of p: shifted by the offset, then pinned. Top wins over
    /// bottom and left over right.
    static engine::Vec2 getDesignPoint(const engine::Vec2 p, bool top = false, bool bottom = false,
                                       bool left = false, bool right = false);

    /// The real design area: 1136 x 768 until setDesignSize ran.
    static engine::Size& getRealDesignSize() { return c_realSize; }
    /// The layout's offset inside the real area (x in width, y in height);
    /// negative in height on very wide screens.
    static engine::Size& getOffset() { return c_offset; }

    static constexpr float kAreaWidth = 1136;
    static constexpr float kAreaHeight = 768;

  private:
    static engine::Size c_realSize;
    static engine::Size c_offset;
};

}  // namespace visibleFit
