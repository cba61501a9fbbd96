#pragma once
// Texels the compositor samples and render targets draw into: premultiplied
// RGBA8888 or opaque RGB565, rows top first. A value type (movable).

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/base/Color.h"
#include "engine/render/PixelFormat.h"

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

    /// Whether every texel is transparent black (an RGBA8888 buffer of zeros):
    /// drawn with the standard blend such a picture changes no pixel. Worked
    /// out on the first ask after the writable accessors were last used.
    bool allTransparent() const;

    /// Packed RGBA8888 rows (empty for RGB565).
    uint32_t* rgba() {
        transparency_ = Transparency::Unknown;
        return rgba_.data();
    }
    const uint32_t* rgba() const { return rgba_.data(); }
    /// RGB565 rows (empty for RGBA8888).
    uint16_t* rgb565() {
        transparency_ = Transparency::Unknown;
        return rgb565_.data();
    }
    const uint16_t* rgb565() const { return rgb565_.data(); }

  private:
    int width_ = 0;
    int height_ = 0;
    PixelFormat format_ = PixelFormat::RGBA8888;
    std::vector<uint32_t> rgba_;
    std::vector<uint16_t> rgb565_;
    enum class Transparency : uint8_t { Unknown, None, All };
    mutable Transparency transparency_ = Transparency::Unknown;
};

}  // namespace engine
