#pragma once
// A region of a texture: the texture (retained) and a rect in texels, top-left
// origin. Original size = rect size; no offset, never rotated.

#include <string>

#include "engine/base/Rect.h"
#include "engine/base/Ref.h"
#include "engine/base/Size.h"

namespace engine {

class Texture;

class SpriteFrame : public Ref {
  public:
    /// The whole picture, through the texture cache. Autoreleased; null when
    /// the file cannot be loaded.
    static SpriteFrame* create(const std::string& file);
    static SpriteFrame* create(const std::string& file, const Rect& rect);
    /// Null when the texture is null.
    static SpriteFrame* createWithTexture(Texture* texture, const Rect& rect);

    Texture* getTexture() const { return texture_; }
    const Rect& getRect() const { return rect_; }
    Size getOriginalSize() const { return rect_.size; }

    SpriteFrame() = default;
    ~SpriteFrame() override;

  private:
    Texture* texture_ = nullptr;
    Rect rect_;
};

}  // namespace engine
