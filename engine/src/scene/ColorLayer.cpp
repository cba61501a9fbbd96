/*
 * Fills a layer's content rectangle with one colour through a drawing function installed from
 * outside. Until setFillDrawer has been called, layers exist but draw nothing.
 */
#include "engine/scene/ColorLayer.h"

#include "engine/scene/Director.h"

namespace engine {
namespace {
ColorLayer::FillDrawer fillDrawer = nullptr;
}  // namespace

void ColorLayer::setFillDrawer(FillDrawer drawer) {
    fillDrawer = drawer;
}

void ColorLayer::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    const uint8_t opacity = getDisplayedOpacity();
    if (opacity == 0 || !fillDrawer) return;
    fillDrawer(renderer, nodeToWorld, Rect(Vec2::ZERO, getContentSize()), getDisplayedColor(), opacity);
}

ColorLayer* ColorLayer::create(const Color4& color) {
    // The size is read once, so the layer does not follow later changes of the window; without a
    // view it is zero.
    Size window = Director::instance().getWindowSize();
    return create(color, window.width, window.height);
}

ColorLayer* ColorLayer::create(const Color4& color, float width, float height) {
    return createObject<ColorLayer>([&](ColorLayer* l) { return l->init(color, width, height); });
}

bool ColorLayer::init(const Color4& color, float width, float height) {
    if (!Layer::init()) return false;
    setContentSize(Size(width, height));
    setFillColor(color);
    return true;
}

void ColorLayer::setFillColor(const Color4& color) {
    // Alpha is stored as the node's opacity, so a later setOpacity replaces it.
    setColor(color.rgb());
    setOpacity(color.a);
}

}  // namespace engine
