/*
 * Works out how much of the design area matches the device's aspect ratio and turns layout points
 * into points of that area. setDesignSize writes the static size and offset that getDesignPoint
 * reads. The offset starts at zero, so a point placed before setDesignSize ran is not shifted.
 */
#include "app/WBVisibleFit.h"

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/View.h"

namespace visibleFit {

using engine::Size;
using engine::Vec2;

Size WBVisibleFit::c_realSize{kAreaWidth, kAreaHeight};
Size WBVisibleFit::c_offset{0, 0};

void WBVisibleFit::setDesignSize(const Size& design) {
    engine::View* view = engine::Director::instance().getView();
    const Size frame = view ? view->getFrameSize() : Size();
    if (frame.width > 0 && frame.height > 0) {
        // Single precision throughout, each product taken before the division.
        const float sx = kAreaWidth / frame.width;
        const float sy = kAreaHeight / frame.height;
        // A 2272 x 1024 frame gives sx 0.5 and sy 0.75, so the width stays 1136 and the height
        // becomes 768 * 0.5 / 0.75 = 512.
        if (sx < sy) {
            c_realSize = Size(kAreaWidth, kAreaHeight * sx / sy);
        } else if (sx > sy) {
            c_realSize = Size(kAreaWidth * sy / sx, kAreaHeight);
        }
    } else {
        engine::log("WBVisibleFit: no frame size, the real design size stays %f x %f", c_realSize.width,
                    c_realSize.height);
    }
    c_offset = Size((c_realSize.width - design.width) / 2, (c_realSize.height - design.height) / 2);
}

void WBVisibleFit::setPosition(engine::Node* node, float x, float y, bool top, bool bottom, bool left,
                               bool right) {
    if (node) node->setPosition(getDesignPoint(Vec2(x, y), top, bottom, left, right));
}

Vec2 WBVisibleFit::getDesignPoint(const Vec2 p, bool top, bool bottom, bool left, bool right) {
    const float ox = c_offset.width;
    const float oy = c_offset.height;
    float y = p.y + oy;
    // Pinning adds the offset once more or takes it back. With an offset of 64, y 600 in a 640
    // high layout goes to 728 at the top, still 40 below the edge at 768, and stays 600 at the
    // bottom.
    if (top) {
        y += oy;
    } else if (bottom) {
        y -= oy;
    }
    float x = p.x + ox;
    if (left) {
        x -= ox;
    } else if (right) {
        x += ox;
    }
    return Vec2(x, y);
}

}  // namespace visibleFit
