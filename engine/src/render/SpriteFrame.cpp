/*
 * Pairs a retained texture with a rectangle on it, so that a sprite can take both in one step;
 * without a texture no frame is made.
 */
#include "engine/render/SpriteFrame.h"

#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

namespace engine {

SpriteFrame* SpriteFrame::create(const std::string& file) {
    Texture* texture = TextureCache::getInstance().get(file);
    return texture ? createWithTexture(texture, Rect(Vec2::ZERO, texture->getContentSize())) : nullptr;
}

SpriteFrame* SpriteFrame::create(const std::string& file, const Rect& rect) {
    Texture* texture = TextureCache::getInstance().get(file);
    return texture ? createWithTexture(texture, rect) : nullptr;
}

SpriteFrame* SpriteFrame::createWithTexture(Texture* texture, const Rect& rect) {
    if (!texture) return nullptr;
    // The frame takes its own reference, which the destructor gives back, so the texture outlives
    // its removal from the cache while a frame uses it.
    return createObject<SpriteFrame>([&](SpriteFrame* f) {
        assignRetained(f->texture_, texture);
        f->rect_ = rect;
        return true;
    });
}

SpriteFrame::~SpriteFrame() {
    if (texture_) texture_->release();
}

}  // namespace engine
