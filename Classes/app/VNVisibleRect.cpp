/*
 * Turns layout points into node positions by handing them to WBVisibleFit, and moves pinned nodes
 * in by the kept edge margins. The placement methods read the fit's offset at the moment of the
 * call, so WBVisibleFit::setDesignSize has to run before them. Nodes already placed stay where
 * they are when the fit or the margins change. The sizes worked out in setupVisibleRect are a
 * separate calculation that feeds only the getters and the log.
 */
#include "app/VNVisibleRect.h"

#include "app/WBVisibleFit.h"
#include "engine/base/Log.h"
#include "engine/net/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/View.h"

namespace namespaceVN {

using engine::Rect;
using engine::Size;
using engine::Vec2;
using visibleFit::WBVisibleFit;

Size VNVisibleRect::s_frameSize;
Size VNVisibleRect::s_designSize;
Size VNVisibleRect::s_realDesignSize;
float VNVisibleRect::s_realDesignScale = 1;
Vec2 VNVisibleRect::s_topLeftOffset;
Vec2 VNVisibleRect::s_designOffset;
float VNVisibleRect::s_retainTop = 0;
float VNVisibleRect::s_retainBottom = 0;
float VNVisibleRect::s_retainLeft = 0;
float VNVisibleRect::s_retainRight = 0;

void VNVisibleRect::setupVisibleRect(const Size& frameSize, const Size& designSize) {
    // The ratios below divide by the design size and by each other, so a zero is turned away
    // before any static is written.
    if (frameSize.width <= 0 || frameSize.height <= 0 || designSize.width <= 0 || designSize.height <= 0) {
        engine::log("VNVisibleRect: empty frame or design size, nothing kept");
        return;
    }
    s_designSize = designSize;
    s_frameSize = frameSize;
    const float sx = frameSize.width / designSize.width;
    const float sy = frameSize.height / designSize.height;
    float scale;
    // Enlarges the design by the ratio of the two axis scales. A 1200 x 640 frame over a 960 x 640
    // design gives sx 1.25 and sy 1, so scale is 1.25, the real size 1200 x 800, the top left
    // offset (120, 0) and the design offset (120, 80). Equal ratios take the else branch with
    // scale 1.
    if (sx > sy) {
        scale = sx / sy;
        s_topLeftOffset = Vec2(designSize.width * (scale - 1) / 2, 0);
    } else {
        scale = sy / sx;
        s_topLeftOffset = Vec2(0, designSize.height * (scale - 1) / 2);
    }
    s_realDesignScale = scale;
    s_realDesignSize = Size(designSize.width * scale, designSize.height * scale);
    s_designOffset = Vec2((s_realDesignSize.width - designSize.width) / 2,
                          (s_realDesignSize.height - designSize.height) / 2);
    engine::log("reW = %f", s_realDesignSize.width);
    engine::log("reH = %f", s_realDesignSize.height);
    engine::log("x = %f", s_designOffset.x);
    engine::log("y = %f", s_designOffset.y);
}

void VNVisibleRect::setPosition(engine::Node* node, float x, float y, bool top, bool bottom, bool left,
                                bool right) {
    WBVisibleFit::setPosition(node, x, y, top, bottom, left, right);
}

Vec2 VNVisibleRect::getRealPoint(float x, float y, bool top, bool bottom, bool left, bool right) {
    return WBVisibleFit::getDesignPoint(Vec2(x, y), top, bottom, left, right);
}

Vec2 VNVisibleRect::getCenterOfScene() {
    return WBVisibleFit::getDesignPoint(Vec2(480, 320));
}

Rect VNVisibleRect::getRealRect(float x, float y, float width, float height) {
    return Rect(WBVisibleFit::getDesignPoint(Vec2(x, y)), Size(width, height));
}

Vec2 VNVisibleRect::getPointOfSceneLeftBottom() {
    const Size& offset = WBVisibleFit::getOffset();
    return Vec2(-offset.width, -offset.height);
}

Vec2 VNVisibleRect::getPointOfSceneRightUp() {
    const Size& real = WBVisibleFit::getRealDesignSize();
    const Size& offset = WBVisibleFit::getOffset();
    return Vec2(real.width - offset.width, real.height - offset.height);
}

Vec2 VNVisibleRect::getBottomRight() {
    return Vec2(getPointOfSceneRightUp().x, getPointOfSceneLeftBottom().y);
}

void VNVisibleRect::initRetainOffset(float topPixels, float bottomPixels, float leftPixels,
                                     float rightPixels) {
    // Device pixels per real design unit: the view shows the real area whole.
    const engine::View* view = engine::Director::instance().getView();
    // Without a view, or with a scale of zero or less, 1 is used, which keeps the pixel values as
    // they are and avoids dividing by zero. At scale 2 a top margin of 88 pixels is kept as 44.
    const float scale = view && view->getScale() > 0 ? view->getScale() : 1;
    s_retainTop = topPixels / scale;
    s_retainBottom = bottomPixels / scale;
    s_retainLeft = leftPixels / scale;
    s_retainRight = rightPixels / scale;
    // Posted after all four margins are stored, so an observer that reads them gets the new set.
    engine::NotificationCenter::getInstance().post(kRetainOffsetNotification);
}

void VNVisibleRect::setPositionWithRetainOffset(engine::Node* node, float x, float y, bool top, bool bottom,
                                                bool left, bool right) {
    if (!node) return;
    Vec2 p = WBVisibleFit::getDesignPoint(Vec2(x, y), top, bottom, left, right);
    // Top is tested before bottom and left before right, as in getDesignPoint, so a margin moves
    // the node away from the same edge it was pinned to.
    if (top)
        p.y -= s_retainTop;
    else if (bottom)
        p.y += s_retainBottom;
    if (left)
        p.x += s_retainLeft;
    else if (right)
        p.x -= s_retainRight;
    node->setPosition(p);
}

}  // namespace namespaceVN
