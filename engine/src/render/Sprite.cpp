/*
 * Draws part of a texture as a scene node. The creation functions that take a file, texture or
 * frame end in initWithTexture, which retains the texture and passes the rectangle to
 * setTextureRect, where rect_ and the content size change together. Those functions return null
 * when there is no texture. Plain create() goes through init() instead and gives a sprite without
 * texture, which draw skips until one is set.
 */
#include "engine/render/Sprite.h"

#include "engine/base/Log.h"
#include "engine/render/PixelMath.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {
Rect wholeOf(const Texture* t) {
    return Rect(Vec2::ZERO, t->getContentSize());
}
}  // namespace

Sprite* Sprite::create() {
    return createObject<Sprite>([](Sprite* s) { return s->init(); });
}

Sprite* Sprite::create(const std::string& file) {
    Texture* texture = TextureCache::getInstance().get(file);
    return texture ? createWithTexture(texture) : nullptr;
}

Sprite* Sprite::create(const std::string& file, const Rect& rect) {
    Texture* texture = TextureCache::getInstance().get(file);
    return texture ? createWithTexture(texture, rect) : nullptr;
}

Sprite* Sprite::createWithTexture(Texture* texture) {
    return texture ? createWithTexture(texture, wholeOf(texture)) : nullptr;
}

Sprite* Sprite::createWithTexture(Texture* texture, const Rect& rect) {
    if (!texture) return nullptr;
    return createObject<Sprite>([&](Sprite* s) { return s->initWithTexture(texture, rect); });
}

Sprite* Sprite::createWithFrame(SpriteFrame* frame) {
    return frame ? createWithTexture(frame->getTexture(), frame->getRect()) : nullptr;
}

Sprite::Sprite() = default;

Sprite::~Sprite() {
    if (texture_) texture_->release();
}

bool Sprite::init() {
    return initWithTexture(nullptr, Rect::ZERO);
}

bool Sprite::initWithTexture(Texture* texture, const Rect& rect) {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    assignRetained(texture_, texture);
    setTextureRect(rect);
    return true;
}

bool Sprite::setTexture(const std::string& file) {
    Texture* texture = TextureCache::getInstance().get(file);
    if (!texture) {
        warn("Sprite: setTexture failed: %s", file.c_str());
        return false;
    }
    assignRetained(texture_, texture);
    setTextureRect(wholeOf(texture));
    return true;
}

void Sprite::setTexture(Texture* texture) {
    // A rectangle chosen earlier survives a swap of textures, so a sprite keeps showing the same
    // region of the new one. Without a texture, or with a zero-size rectangle, it takes the whole
    // picture. Passing null drops the texture but leaves rect_ alone; the next texture then counts
    // as the first and resets it.
    const bool hadRect = texture_ && rect_.size != Size::ZERO;
    assignRetained(texture_, texture);
    if (texture && !hadRect) setTextureRect(wholeOf(texture));
}

void Sprite::setTextureRect(const Rect& rect) {
    rect_ = rect;
    setContentSize(rect.size);
}

void Sprite::setFrame(SpriteFrame* frame) {
    if (!frame) return;
    assignRetained(texture_, frame->getTexture());
    setTextureRect(frame->getRect());
}

SpriteFrame* Sprite::frame() const {
    return SpriteFrame::createWithTexture(texture_, rect_);
}

void Sprite::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (!texture_) return;
    const uint8_t opacity = getDisplayedOpacity();
    if (opacity == 0 && blend_ == BlendFunc::PREMULTIPLIED) return;  // would change no pixel
    // The target quad comes from the content size and the source from rect_, so changing the
    // content size alone stretches the picture.
    const Size& size = getContentSize();
    renderer.drawTexture(nodeToWorld, Rect(0, 0, size.width, size.height), texture_->pixels(), rect_,
                         texture_->filter(), vertexColor(getDisplayedColor(), opacity), blend_);
}

}  // namespace engine
