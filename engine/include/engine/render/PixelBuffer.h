#pragma once
// Texels the compositor samples and render targets draw into: premultiplied
// RGBA8888 or opaque RGB565, rows top first. A value type (movable).

#include <cstddef>
#include <cstdint>

#include "engine/base/Color.h"
#include "engine/render/PicturePages.h"
#include "engine/render/PixelFormat.h"
#include "engine/render/PixelRect.h"

namespace engine {

class Image;

class PixelBuffer {
  public:
    PixelBuffer() = default;

    /// Zero-filled (transparent) pixels; false, and left empty, when a side is
    /// outside 1 … 8192, the pixel count exceeds the image limit or memory fails.
    bool allocate(int width, int height, PixelFormat format = PixelFormat::RGBA8888);
    /// The image converted: RGBA8888 premultiplied (unless the image already
    /// is), or RGB565 from the colour composited over black. Empty on failure.
    static PixelBuffer fromImage(const Image& image, PixelFormat format = PixelFormat::RGBA8888);

    bool empty() const { return width_ == 0; }
    int width() const { return width_; }
    int height() const { return height_; }
    PixelFormat format() const { return format_; }
    size_t byteSize() const { return size_t(width_) * height_ * bytesPerPixel(format_); }

    /// Premultiplied RGBA at (x, y), top-left origin, clamped to the edge;
    /// RGB565 expanded by bit replication. Transparent black when empty.
    Color4 texel(int x, int y) const;

    /// The smallest box holding every texel that is not transparent black (the
    /// whole buffer for RGB565, empty when there is none): drawn with the
    /// standard blend, the rest of the picture changes no pixel. Worked out on
    /// the first ask after the writable accessors were last used.
    PixelRect contentBox() const;
    bool allTransparent() const { return contentBox().empty(); }
    /// Every texel opaque (RGB565 always; never when empty): drawn over
    /// anything, it hides it. Worked out as contentBox is.
    bool opaque() const;

    /// Changes whenever the texels may have changed (allocation, a writable
    /// accessor) to a number no buffer had before: equal versions, equal texels.
    uint64_t version() const { return version_; }

    /// Packed RGBA8888 rows (empty for RGB565).
    uint32_t* rgba() {
        touch();
        return rgba_.data();
    }
    const uint32_t* rgba() const { return rgba_.data(); }
    /// RGB565 rows (empty for RGBA8888).
    uint16_t* rgb565() {
        touch();
        return rgb565_.data();
    }
    const uint16_t* rgb565() const { return rgb565_.data(); }

  private:
    void touch();

    int width_ = 0;
    int height_ = 0;
    PixelFormat format_ = PixelFormat::RGBA8888;
    PictureVector<uint32_t> rgba_;
    PictureVector<uint16_t> rgb565_;
    uint64_t version_ = 0;
    mutable bool contentKnown_ = false;
    mutable PixelRect content_;
    mutable bool opaqueKnown_ = false;
    mutable bool opaque_ = false;
};

}  // namespace engine
