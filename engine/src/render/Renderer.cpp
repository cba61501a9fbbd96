/*
 * Keeps a stack of open targets, maps quads from world to pixel coordinates and draws them on the
 * innermost one. A clear asked for at begin is held back until something needs it: a first quad
 * that hides the whole target makes the colour fill needless, while scissor and clip calls and
 * endTarget carry it out beforehand. Draws and clip calls do nothing while no target is open.
 */
#include "engine/render/Renderer.h"

#include "engine/base/Log.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/PixelMath.h"
#include "engine/render/PixelRect.h"
#include "engine/render/RenderTarget.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

// Colour layers belong to the scene graph, which cannot link the renderer:
// their fill is drawn through this hook, installed wherever a renderer exists.
const bool colorLayerFillInstalled = [] {
    ColorLayer::setFillDrawer(
        [](Renderer& renderer, const AffineTransform& nodeToWorld, const Rect& rect, const Color3& color,
           uint8_t opacity) { renderer.drawRect(nodeToWorld, rect, vertexColor(color, opacity)); });
    return true;
}();

}  // namespace

Renderer& Renderer::instance() {
    // Never deleted, so it remains usable while other static objects are being destroyed.
    static auto* renderer = new Renderer;
    return *renderer;
}

// Turns the y axis over, since world y grows upward and pixel rows grow downward. With scale 2,
// design height 320 and offsetY 10, y = 0 lands on 650 and y = 320 on 10.
AffineTransform Renderer::mainFrameMapping(float scale, float offsetX, float offsetY, float designHeight) {
    return {scale, 0, 0, -scale, offsetX, designHeight * scale + offsetY};
}

AffineTransform Renderer::targetMapping(int height) {
    return {1, 0, 0, -1, 0, float(height)};
}

void Renderer::beginTarget(RenderTarget& target, const AffineTransform& worldToPixel) {
    // An outer level of the same target that still waits clears first.
    for (Active& a : stack_)
        if (a.target == &target && a.clear) {
            // Left waiting, the outer clear would run after the inner level ends and wipe what
            // that level drew.
            target.clear(*a.clear);
            a.clear.reset();
        }
    stack_.push_back({&target, worldToPixel, std::nullopt});
}

void Renderer::beginTarget(RenderTarget& target, const AffineTransform& worldToPixel, const Color4& clear) {
    // The call settles older clears of this target and pushes the new entry, so the clear is set
    // on the new top only afterwards.
    beginTarget(target, worldToPixel);
    stack_.back().clear = clear;
}

void Renderer::settleClear() {
    if (stack_.empty() || !stack_.back().clear) return;
    stack_.back().target->clear(*stack_.back().clear);
    stack_.back().clear.reset();
}

void Renderer::endTarget() {
    // A target on which nothing was drawn still gets its clear here, before its entry is popped.
    settleClear();
    if (!stack_.empty()) stack_.pop_back();
}

void Renderer::visitInto(RenderTarget& target, Node& node) {
    beginTarget(target, targetMapping(target.height()));
    node.visit(*this, AffineTransform::IDENTITY);
    endTarget();
}

int Renderer::closeAllTargets() {
    const int open = static_cast<int>(stack_.size());
    if (open) warn("RenderTexture: end failed: %d target(s) left open, closed", open);
    while (!stack_.empty()) endTarget();
    return open;
}

AffineTransform Renderer::worldToPixel() const {
    return stack_.empty() ? AffineTransform::IDENTITY : stack_.back().worldToPixel;
}

void Renderer::drawQuad(Quad quad) {
    RenderTarget* target = currentTarget();
    if (!target) return;
    Active& active = stack_.back();
    // From here on the transform leads to pixels, which both coversOpaquely and draw expect.
    quad.transform = active.worldToPixel * quad.transform;
    if (active.clear) {
        // A full opaque quad overwrites the colours anyway, so only the stencil needs resetting.
        // Otherwise the real clear must come before the draw, which may blend with it or leave
        // pixels uncovered. Either way the clear is then spent.
        if (target->coversOpaquely(quad))
            target->clearStencil();
        else
            target->clear(*active.clear);
        active.clear.reset();
    }
    target->draw(quad);
    ++quads_;
}

void Renderer::drawTexture(const AffineTransform& nodeToWorld, const Rect& rect, const PixelBuffer& texture,
                           const Rect& texRect, TextureFilter filter, const Color4& vertexColor,
                           const BlendFunc& blend) {
    Quad q;
    q.transform = nodeToWorld;
    q.rect = rect;
    q.texture = &texture;
    q.texRect = texRect;
    q.filter = filter;
    q.color = vertexColor;
    q.blend = blend;
    drawQuad(q);
}

void Renderer::drawRect(const AffineTransform& nodeToWorld, const Rect& rect, const Color4& vertexColor,
                        const BlendFunc& blend) {
    Quad q;
    q.transform = nodeToWorld;
    q.rect = rect;
    q.color = vertexColor;
    q.blend = blend;
    drawQuad(q);
}

void Renderer::pushScissor(const AffineTransform& nodeToWorld, const Rect& rect) {
    RenderTarget* target = currentTarget();
    if (!target) return;
    settleClear();
    // The scissor is an upright pixel box, so a rotated rectangle is limited by its bounds and not
    // by its slanted edges.
    const Rect box = (stack_.back().worldToPixel * nodeToWorld).apply(rect);
    target->pushScissor(PixelRect::fromBox(box.getMinX(), box.getMinY(), box.getMaxX(), box.getMaxY()));
}

void Renderer::popScissor() {
    settleClear();
    if (RenderTarget* target = currentTarget()) target->popScissor();
}

bool Renderer::beginClip(float alphaThreshold, bool inverted) {
    settleClear();
    RenderTarget* target = currentTarget();
    return target && target->beginClip(alphaThreshold, inverted);
}

void Renderer::beginClipContent() {
    settleClear();
    if (RenderTarget* target = currentTarget()) target->beginClipContent();
}

void Renderer::endClip() {
    settleClear();
    if (RenderTarget* target = currentTarget()) target->endClip();
}

}  // namespace engine
