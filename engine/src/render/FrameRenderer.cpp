/*
 * Draws a node tree into a pixel target: a kept one for the running scene, or a temporary one for
 * a capture. renderFrame fits the kept target to the view's frame size and draws the scene, and
 * captureFrame reads back what was drawn last. Both routes go through renderInto, which puts the
 * visit between beginTarget and endTarget on the shared renderer.
 */
#include "engine/render/FrameRenderer.h"

#include "SampleCache.h"
#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/View.h"

namespace engine {

FrameRenderer& FrameRenderer::instance() {
    static auto* frames = new FrameRenderer;
    return *frames;
}

AffineTransform FrameRenderer::frameMapping(int height) {
    const View* view = Director::instance().getView();
    if (!view || !view->hasDesignResolution()) return Renderer::targetMapping(height);
    const float s = view->getScale();
    const Rect& viewport = view->getViewport();
    // For a 720-row target, a viewport starting at y 40 and a design 320 high at scale 2, offsetY
    // is 720 - 40 - 640 = 40 rows from the top.
    const float designHeight = view->getDesignResolutionSize().height;
    // The viewport is given y up; the target's rows run y down.
    const float offsetY = float(height) - viewport.getMinY() - designHeight * s;
    return Renderer::mainFrameMapping(s, viewport.getMinX(), offsetY, designHeight);
}

bool FrameRenderer::renderInto(RenderTarget& target, Node* root) {
    const Color4 black(0, 0, 0, 255);
    if (!root) {
        target.clear(black);
        return true;
    }
    Renderer& renderer = Renderer::instance();
    const Node* parent = root->getParent();
    // Cleared to black unless a full-frame opaque background covers it all.
    renderer.beginTarget(target, frameMapping(target.height()), black);
    // Starting from the parent's world transform puts a captured subtree where it stands in its
    // scene, not at the origin.
    root->visit(renderer, parent ? parent->getNodeToWorldTransform() : AffineTransform::IDENTITY);
    renderer.endTarget();
    raster::SampleCache::instance().endFrame();
    return true;
}

Image* FrameRenderer::capture(Node* root, int width, int height) {
    RenderTarget target;
    if (!target.create(width, height)) {
        warn("FrameRenderer: capture failed: %dx%d", width, height);
        return nullptr;
    }
    captureInto(root, target);
    return target.readImage();
}

void FrameRenderer::captureInto(Node* root, RenderTarget& target) {
    instance().renderInto(target, root);
}

bool FrameRenderer::renderFrame() {
    const View* view = Director::instance().getView();
    if (!view) {
        warn("FrameRenderer: render failed: no view");
        return false;
    }
    const int width = static_cast<int>(view->getFrameSize().width);
    const int height = static_cast<int>(view->getFrameSize().height);
    // The target is reused while the size stays the same. A new one replaces it only once created,
    // so after a failed resize captureFrame still returns the previous picture.
    if (!frame_ || frame_->width() != width || frame_->height() != height) {
        auto target = std::make_unique<RenderTarget>();
        if (!target->create(width, height)) {
            warn("FrameRenderer: render failed: frame %dx%d", width, height);
            return false;
        }
        frame_ = std::move(target);
    }
    return renderInto(*frame_, Director::instance().getRunningScene());
}

Image* FrameRenderer::captureFrame() const {
    // Null until renderFrame has made a target.
    return frame_ ? frame_->readImage() : nullptr;
}

void FrameRenderer::setRenderEveryFrame(bool on) {
    if (on)
        Director::instance().setRenderHook([](Scene*) { instance().renderFrame(); });
    else
        Director::instance().setRenderHook(nullptr);
}

}  // namespace engine
