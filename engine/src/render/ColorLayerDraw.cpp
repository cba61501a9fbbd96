// The colour layer's fill, drawn here because the renderer lives in this
// library while the node kind itself belongs to the scene graph.

#include "engine/render/PixelMath.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ColorLayer.h"

namespace engine {

void ColorLayer::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    const uint8_t opacity = getDisplayedOpacity();
    if (opacity == 0) return;
    const Size& size = getContentSize();
    renderer.drawRect(nodeToWorld, Rect(0, 0, size.width, size.height), vertexColor(getDisplayedColor(), opacity));
}

}  // namespace engine
