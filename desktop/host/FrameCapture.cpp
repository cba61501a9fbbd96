/*
 * Renders the running scene to an image, through FrameRenderer when its header exists and
 * otherwise by a plain walk over the node tree. In the walk, captureFrame builds one transform
 * from design points to pixels, and drawNode combines it with each node's world transform. All
 * drawing of rectangles ends in fill, which submits a single quad.
 */
#include "FrameCapture.h"

#include <algorithm>
#include <iterator>

#include "engine/render/Image.h"
#if __has_include("engine/render/FrameRenderer.h")
#include "engine/render/FrameRenderer.h"
#define KG_HAS_FRAME_RENDERER 1
#endif
#include "engine/render/RenderTarget.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/View.h"

namespace desktop {
namespace {

constexpr engine::Color4 kBars{0, 0, 0, 255};
constexpr engine::Color4 kStage{24, 26, 30, 255};

// Outline colours by depth, so nested boxes can be told apart.
constexpr engine::Color4 kOutlines[] = {
    {240, 200, 80, 255}, {110, 200, 250, 255}, {150, 230, 120, 255}, {240, 130, 170, 255}, {200, 160, 250, 255}};

void fill(engine::RenderTarget& target, const engine::AffineTransform& toPixels, const engine::Rect& rect,
          const engine::Color4& color) {
    engine::Quad quad;
    quad.transform = toPixels;
    quad.rect = rect;
    quad.color = color;
    target.draw(quad);
}

// The lengths of the transform's two axes are the node's scale on screen: at a scale of 4 the bar
// is 0.5 units thick, which is 2 pixels. The 1e-3 floor avoids dividing by zero for a node scaled
// to nothing.
void outline(engine::RenderTarget& target, const engine::AffineTransform& toPixels, const engine::Size& size,
             const engine::Color4& color) {
    // Two pixels wide whatever the node's scale.
    const float sx = 2 / std::max(1e-3f, engine::Vec2(toPixels.a, toPixels.b).length());
    const float sy = 2 / std::max(1e-3f, engine::Vec2(toPixels.c, toPixels.d).length());
    fill(target, toPixels, {0, 0, size.width, sy}, color);
    fill(target, toPixels, {0, size.height - sy, size.width, sy}, color);
    fill(target, toPixels, {0, 0, sx, size.height}, color);
    fill(target, toPixels, {size.width - sx, 0, sx, size.height}, color);
}

void drawNode(engine::RenderTarget& target, const engine::AffineTransform& designToPixels, const engine::Node* node,
              int depth) {
    // Returning here hides the children as well.
    if (!node->isVisible()) return;
    // The world transform already includes the parents, so designToPixels is handed down
    // unchanged; passing toPixels on would apply the parents twice.
    const engine::AffineTransform toPixels = designToPixels * node->getNodeToWorldTransform();
    const engine::Size& size = node->getContentSize();
    if (size.width > 0 && size.height > 0) {
        if (dynamic_cast<const engine::ColorLayer*>(node)) {
            const engine::Color3 c = node->getColor();
            // A channel of 200 at opacity 128 becomes 200 * 128 / 255 = 100.
            const uint8_t a = node->getDisplayedOpacity();
            // Premultiplied, as the compositor takes vertex colours.
            fill(target, toPixels, {0, 0, size.width, size.height},
                 engine::Color4(uint8_t(c.r * a / 255), uint8_t(c.g * a / 255), uint8_t(c.b * a / 255), a));
        } else {
            outline(target, toPixels, size, kOutlines[depth % std::size(kOutlines)]);
        }
    }
    for (const engine::Node* child : node->getChildren()) drawNode(target, designToPixels, child, depth + 1);
}

}  // namespace

engine::Image* captureFrame(engine::Scene* running, int width, int height) {
#ifdef KG_HAS_FRAME_RENDERER
    return engine::FrameRenderer::capture(running, width, height);
#endif
    engine::RenderTarget target;
    if (!target.create(width, height)) return nullptr;
    target.clear(kBars);
    const engine::View* view = engine::Director::instance().getView();
    // Design points (y up) to target pixels (y down), through the view's fit.
    engine::AffineTransform designToPixels =
        engine::AffineTransform::translation(0, float(height)) * engine::AffineTransform::scale(1, -1);
    // With a height of 768, a viewport origin y of 84 and a scale of 1, design y 0 lands on pixel
    // y 684 and design y 100 on 584. Without a view, one point is one pixel.
    if (view) {
        const engine::Rect& viewport = view->getViewport();
        const float s = view->getScale();
        designToPixels = engine::AffineTransform::translation(viewport.origin.x, float(height) - viewport.origin.y) *
                         engine::AffineTransform::scale(s, -s);
        fill(target, designToPixels, {engine::Vec2::ZERO, view->getDesignResolutionSize()}, kStage);
    }
    if (running) drawNode(target, designToPixels, running, 0);
    return target.readImage();
}

}  // namespace desktop
