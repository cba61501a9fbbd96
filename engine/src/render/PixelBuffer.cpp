/*
 * Keeps a picture's pixels in one of two vectors, chosen by format, with two remembered answers:
 * whether the picture is opaque and which box holds its non-zero texels. allocate() starts from an
 * empty buffer and ends in touch(), which gives a new version and forgets both answers, so
 * opaque() and contentBox() scan again when next asked. Pixels changed after such a question need
 * another touch().
 */
#include "engine/render/PixelBuffer.h"

#include <algorithm>
#include <atomic>
#include <new>

#include "engine/render/Image.h"
#include "engine/render/PixelMath.h"

namespace engine {

bool PixelBuffer::allocate(int width, int height, PixelFormat format) {
    *this = PixelBuffer();
    if (!Image::sizeAllowed(width, height)) return false;
    const size_t count = size_t(width) * size_t(height);
    try {
        if (format == PixelFormat::RGB565)
            rgb565_.assign(count, 0);
        else
            rgba_.assign(count, 0);
    } catch (const std::bad_alloc&) {
        *this = PixelBuffer();
        return false;
    }
    width_ = width;
    height_ = height;
    format_ = format;
    touch();
    return true;
}

void PixelBuffer::touch() {
    // One counter serves all buffers, so no two calls get the same number, whichever threads they
    // run on.
    static std::atomic<uint64_t> versions{0};
    version_ = ++versions;
    contentKnown_ = false;
    opaqueKnown_ = false;
}

bool PixelBuffer::opaque() const {
    if (!opaqueKnown_) {
        // Alpha is the top byte: 0xFF000000 passes, 0xFEFFFFFF does not.
        opaque_ = !empty() &&
                  (format_ == PixelFormat::RGB565 ||
                   std::all_of(rgba_.begin(), rgba_.end(), [](uint32_t p) { return p >= 0xFF000000u; }));
        opaqueKnown_ = true;
    }
    return opaque_;
}

PixelBuffer PixelBuffer::fromImage(const Image& image, PixelFormat format) {
    PixelBuffer buf;
    if (!buf.allocate(image.width(), image.height(), format)) return buf;
    const uint8_t* p = image.data();
    const size_t count = size_t(image.width()) * image.height();
    const bool pre = image.isPremultiplied();
    for (size_t i = 0; i < count; ++i, p += 4) {
        const uint32_t a = p[3];
        // Straight colours are scaled by alpha: 200 at alpha 128 is stored as 100.
        const uint32_t r = pre ? p[0] : mul255(p[0], a);
        const uint32_t g = pre ? p[1] : mul255(p[1], a);
        const uint32_t b = pre ? p[2] : mul255(p[2], a);
        if (format == PixelFormat::RGB565)
            buf.rgb565_[i] = packRGB565(r, g, b);
        else
            buf.rgba_[i] = packRGBA(r, g, b, a);
    }
    return buf;
}

PixelRect PixelBuffer::contentBox() const {
    if (contentKnown_) return content_;
    content_ = {};
    if (format_ == PixelFormat::RGB565) {
        content_ = {0, 0, width_, height_};
    } else {
        int x0 = width_, x1 = 0, y0 = height_, y1 = 0;
        for (int y = 0; y < height_; ++y) {
            const uint32_t* row = rgba_.data() + size_t(y) * width_;
            int first = 0;
            while (first < width_ && row[first] == 0) ++first;
            if (first == width_) continue;
            // The backward scan needs no bound, since row[first] is non-zero. Texels at columns 3
            // to 5 give first 3 and last 6, one past the end.
            int last = width_;
            while (row[last - 1] == 0) --last;
            x0 = std::min(x0, first), x1 = std::max(x1, last);
            y0 = std::min(y0, y), y1 = y + 1;
        }
        if (x0 < x1) content_ = {x0, y0, x1, y1};
    }
    contentKnown_ = true;
    return content_;
}

Color4 PixelBuffer::texel(int x, int y) const {
    if (empty()) return Color4::TRANSPARENT;
    // std::clamp needs its lower bound no greater than its upper, hence the empty test first. At
    // width 10, x = 12 reads column 9.
    const size_t i = size_t(std::clamp(y, 0, height_ - 1)) * width_ + size_t(std::clamp(x, 0, width_ - 1));
    return format_ == PixelFormat::RGB565 ? expandRGB565(rgb565_[i]) : unpackColor(rgba_[i]);
}

}  // namespace engine
