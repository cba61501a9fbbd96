/*
 * Adds a background colour, a background image and optional clipping to a plain widget. Both
 * decorations are child nodes kept at the content size by layoutDecorations, which runs on a
 * resize and after a new image; a new colour layer is created at the current size instead.
 */
#include "engine/ui/Layout.h"

#include <climits>

#include "PictureSlot.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ColorLayer.h"

namespace engine::ui {
namespace {
// Decorations draw below every child a caller adds.
constexpr int kBackgroundColorZ = INT_MIN;
constexpr int kBackgroundImageZ = INT_MIN + 1;
}  // namespace

Layout::Layout() : backgroundImage_(std::make_unique<PictureSlot>(this, kBackgroundImageZ)) {}

Layout::~Layout() {
    if (background_) background_->release();
}

void Layout::setContentSize(const Size& s) {
    Widget::setContentSize(s);
    layoutDecorations();
}

void Layout::layoutDecorations() {
    if (background_) background_->setContentSize(getContentSize());
    backgroundImage_->fit(getContentSize());
}

void Layout::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    if (!clipping_ || !isVisible()) {
        Widget::visit(renderer, parentToWorld);
        return;
    }
    // The push and pop must stay paired around the visit, or the scissor would apply to nodes
    // drawn after this one.
    renderer.pushScissor(parentToWorld * getNodeToParentTransform(), Rect(Vec2::ZERO, getContentSize()));
    Widget::visit(renderer, parentToWorld);
    renderer.popScissor();
}

Rect Layout::getClippingRect() const {
    return getNodeToWorldTransform().apply(Rect(Vec2::ZERO, getContentSize()));
}

void Layout::setBackgroundColor(std::optional<Color3> color, uint8_t opacity) {
    // A change of colour or opacity replaces the layer; no colour just removes it.
    if (background_) {
        background_->removeFromParent();
        background_->release();
        background_ = nullptr;
    }
    if (!color) return;
    Size size = getContentSize();
    background_ = ColorLayer::create(Color4(*color, opacity), size.width, size.height);
    if (!background_) return;
    // This reference is the one the destructor or the next call releases, so background_ stays
    // valid even if the layer is detached.
    background_->retain();
    Node::addChild(background_, kBackgroundColorZ);  // not into a scroll view's content
}

bool Layout::setBackgroundImage(const std::string& file) {
    bool ok = backgroundImage_->load(file);
    layoutDecorations();
    return ok;
}

}  // namespace engine::ui
