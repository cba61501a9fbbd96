#pragma once
// A picture ready to draw: premultiplied RGBA8888 or opaque RGB565 texels kept
// in memory, a unique id, and the sampling filter (wrap is always
// clamp-to-edge). Content size = pixel size.

#include <cstddef>

#include "engine/base/Color.h"
#include "engine/base/Ref.h"
#include "engine/base/Size.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/Quad.h"

namespace engine {

class Image;
class RenderTarget;

class Texture : public Ref {
  public:
    /// Copies the image (the image stays the caller's): RGBA8888 premultiplies
    /// it unless it already is; RGB565 composites over black and drops alpha.
    /// Autoreleased; null (logged) for a null or empty image.
    static Texture* fromImage(const Image* image, PixelFormat format = PixelFormat::RGBA8888);
    /// Takes texels made elsewhere (text coverage). Autoreleased; null when empty.
    static Texture* fromPixels(PixelBuffer pixels);
    /// Shows a render target's colour plane live (always its current content);
    /// the target must outlive the texture. Autoreleased.
    static Texture* ofTarget(const RenderTarget& target);

    /// Unique, non-zero.
    unsigned id() const { return id_; }
    int pixelsWide() const { return pixels().width(); }
    int pixelsHigh() const { return pixels().height(); }
    Size getContentSize() const { return Size(float(pixelsWide()), float(pixelsHigh())); }
    PixelFormat format() const { return pixels().format(); }
    /// Every texture holds premultiplied colour.
    bool hasPremultipliedAlpha() const { return true; }
    /// 4 bytes a pixel (RGBA8888) or 2 (RGB565).
    size_t memoryBytes() const { return pixels().byteSize(); }

    TextureFilter filter() const { return filter_; }
    void setFilter(TextureFilter f) { filter_ = f; }

    /// Premultiplied RGBA at a texel, top-left origin, clamped to the edge.
    Color4 texel(int x, int y) const { return pixels().texel(x, y); }
    const PixelBuffer& pixels() const { return live_ ? *live_ : own_; }
    /// True for a render target's live texture.
    const RenderTarget* target() const { return target_; }

    Texture();

  private:
    unsigned id_;
    PixelBuffer own_;
    const PixelBuffer* live_ = nullptr;
    const RenderTarget* target_ = nullptr;
    TextureFilter filter_ = TextureFilter::Linear;
};

/// The name the game's code knows textures by.
using Texture2D = Texture;

}  // namespace engine
