/*
 * Holds a colour buffer with a stencil byte per pixel and turns the current scissor and clip state
 * into the surface that the rasterizer draws a quad on. Scissors and clip levels are stacks. A
 * clip level first collects its mask in a stencil bit of its own, then, after beginClipContent,
 * limits what is drawn until endClip wipes that bit. Reading back converts the premultiplied
 * pixels to straight bytes, row by row.
 */
#include "engine/render/RenderTarget.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "QuadRasterizer.h"
#include "engine/base/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/render/PixelMath.h"

namespace engine {

// Scissors and clips of an earlier buffer are dropped first. Colour and stencil exist together or
// not at all: when the stencil cannot be allocated the colour buffer is given back, so the empty
// check on color_ covers both.
bool RenderTarget::create(int width, int height) {
    scissors_.clear();
    clips_.clear();
    stencil_.clear();
    stencilClear_ = true;
    if (!color_.allocate(width, height, PixelFormat::RGBA8888)) return false;
    try {
        stencil_.assign(size_t(width) * size_t(height), 0);
    } catch (const std::bad_alloc&) {
        color_ = PixelBuffer();
        return false;
    }
    return true;
}

Color4 RenderTarget::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width() || y >= height()) return Color4::TRANSPARENT;
    return color_.texel(x, y);
}

void RenderTarget::clear(const Color4& color) {
    if (color_.empty()) return;
    std::fill(color_.rgba(), color_.rgba() + size_t(width()) * height(), packColor(color));
    clearStencil();
}

// stencilClear_ turns false once a mask is drawn, so a target that never clips skips the fill.
void RenderTarget::clearStencil() {
    if (!stencilClear_) std::fill(stencil_.begin(), stencil_.end(), 0);
    stencilClear_ = true;
}

namespace {

// One premultiplied pixel as straight RGBA bytes.
inline void straighten(uint32_t p, uint8_t* d) {
    // Alpha is the top byte, so a value from 0xFF000000 up has alpha 255. Premultiplying by full
    // alpha changes nothing, hence the plain copy, which also spares zero pixels the division by
    // alpha.
    if (p >= 0xFF000000u || p == 0) {
        std::memcpy(d, &p, 4);
        return;
    }
    const Color4 c = unpremultiply(unpackColor(p));
    d[0] = c.r;
    d[1] = c.g;
    d[2] = c.b;
    d[3] = c.a;
}

// A row in one pass. Opaque and fully transparent pixels read the same
// straight as premultiplied (a frame over black is opaque throughout): four
// such at once are stored as they are.
void straightenRow(const uint32_t* src, uint8_t* dst, int w) {
    int x = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), alpha = _mm_set1_epi32(int(0xFF000000u));
    for (; x + 4 <= w; x += 4) {
        const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + x));
        const __m128i same =
            _mm_or_si128(_mm_cmpeq_epi32(_mm_and_si128(p, alpha), alpha), _mm_cmpeq_epi32(p, zero));
        // The mask has one bit per byte, 16 for four pixels; 0xFFFF means that all four are opaque
        // or zero. One translucent pixel among them sends the group through straighten one by one.
        if (_mm_movemask_epi8(same) == 0xFFFF) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + size_t(x) * 4), p);
            continue;
        }
        for (int i = x; i < x + 4; ++i) straighten(src[i], dst + size_t(i) * 4);
    }
#endif
    // Takes the last w % 4 pixels after the SSE2 loop, or the whole row where SSE2 is not built
    // in.
    for (; x < w; ++x) straighten(src[x], dst + size_t(x) * 4);
}

}  // namespace

// rowBytes is the distance between output rows and may exceed width × 4. With topRowFirst false
// the rows are flipped: for a height of 10, output row 0 comes from stored row 9.
void RenderTarget::readPixels(uint8_t* out, size_t rowBytes, bool topRowFirst) const {
    const int w = width(), h = height();
    for (int y = 0; y < h; ++y)
        straightenRow(color_.rgba() + size_t(topRowFirst ? y : h - 1 - y) * w, out + size_t(y) * rowBytes, w);
}

Image* RenderTarget::readImage(bool topRowFirst) const {
    if (color_.empty()) return nullptr;
    const int w = width(), h = height();
    PictureBytes pixels;
    try {
        pixels.resize(size_t(w) * h * 4);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    readPixels(pixels.data(), size_t(w) * 4, topRowFirst);
    return Image::newWithPixels(w, h, std::move(pixels), false, true);
}

PixelRect RenderTarget::scissor() const {
    const PixelRect whole{0, 0, width(), height()};
    return scissors_.empty() ? whole : scissors_.back().intersect(whole);
}

// The new rectangle is cut to the current scissor before it is stored, so the top entry alone
// already stands for the whole stack, and a nested scissor can only shrink the area.
void RenderTarget::pushScissor(const PixelRect& rect) {
    scissors_.push_back(rect.intersect(scissor()));
}

void RenderTarget::popScissor() {
    if (!scissors_.empty()) scissors_.pop_back();
}

bool RenderTarget::beginClip(float alphaThreshold, bool inverted) {
    ClipLevel level;
    level.inverted = inverted;
    int used = 0;
    for (const ClipLevel& c : clips_) used += c.bit ? 1 : 0;
    // A refused level is still pushed, without a bit, so that the caller's endClip pops this level
    // and not the one outside it.
    if (used >= kMaxClipLevels) {
        warn("ClipNode: clip failed: more than %d nested levels", kMaxClipLevels);
        clips_.push_back(level);
        return false;
    }
    // Levels close in reverse order, so the bits below this one are exactly those in use: with two
    // levels open, used is 2 and the bit is 4. A threshold of 0.5 gives floor(127.5) + 1 = 128 as
    // the least alpha that marks a pixel.
    level.bit = uint8_t(1u << used);
    // Alpha strictly above threshold·255; a threshold of 1 or more takes every covered pixel.
    level.minAlpha = alphaThreshold >= 1  ? 0
                     : alphaThreshold < 0 ? 0
                                          : static_cast<int>(std::floor(double(alphaThreshold) * 255.0)) + 1;
    clips_.push_back(level);
    return true;
}

void RenderTarget::beginClipContent() {
    if (!clips_.empty()) clips_.back().writing = false;
}

void RenderTarget::endClip() {
    if (clips_.empty()) return;
    const ClipLevel level = clips_.back();
    clips_.pop_back();
    // Clearing just the box that the mask touched leaves the bit free for the next level without a
    // pass over the whole stencil.
    if (!level.bit || level.touched.empty()) return;
    const uint8_t keep = uint8_t(~level.bit);
    for (int y = level.touched.y0; y < level.touched.y1; ++y) {
        uint8_t* row = stencil_.data() + size_t(y) * width();
        for (int x = level.touched.x0; x < level.touched.x1; ++x) row[x] &= keep;
    }
}

void RenderTarget::draw(const Quad& quad) {
    if (color_.empty()) return;
    raster::Surface surf;
    surf.color = color_.rgba();
    surf.stencil = stencil_.data();
    surf.width = width();
    surf.height = height();
    surf.clip = scissor();

    // The innermost level still taking its mask receives the draw; every level
    // drawing content tests it.
    ClipLevel* writing = nullptr;
    // With bit 1 normal and bit 2 inverted, both drawing content, testMask is 3 and testExpect is
    // 1: a pixel passes inside the first mask and outside the second. A mask being drawn is tested
    // against the outer content levels too.
    for (ClipLevel& c : clips_) {
        if (c.writing)
            writing = &c;
        else if (c.bit) {
            surf.testMask |= c.bit;
            if (!c.inverted) surf.testExpect |= c.bit;
        }
    }
    if (writing) {
        if (!writing->bit) return;  // refused level: its mask is not drawn
        surf.writeBit = writing->bit;
        stencilClear_ = false;
        surf.minAlpha = writing->minAlpha;
    }

    PixelRect touched;
    if (quad.texture == &color_) {
        // A target cannot read itself: the quad draws as transparent.
        warn("RenderTexture: draw failed: a target cannot draw its own texture");
        Quad clear = quad;
        clear.texture = nullptr;
        clear.color = Color4::TRANSPARENT;
        touched = raster::drawQuad(surf, clear);
    } else {
        touched = raster::drawQuad(surf, quad);
    }
    if (writing && !touched.empty()) {
        // Grows to the union of the boxes drawn into the mask; endClip relies on it to find the
        // bits it must clear.
        PixelRect& t = writing->touched;
        t = t.empty() ? touched
                      : PixelRect{std::min(t.x0, touched.x0), std::min(t.y0, touched.y0),
                                  std::max(t.x1, touched.x1), std::max(t.y1, touched.y1)};
    }
}

// Lets the renderer skip a colour clear. An open clip level or a scissor smaller than the target
// rules it out, since pixels would keep their old colour; so does the target's own texture, which
// draw turns transparent.
bool RenderTarget::coversOpaquely(const Quad& quad) const {
    if (color_.empty() || !clips_.empty() || quad.texture == &color_) return false;
    raster::Surface surf;
    surf.width = width();
    surf.height = height();
    surf.clip = scissor();
    return surf.clip == PixelRect{0, 0, width(), height()} && raster::coversOpaquely(surf, quad);
}

void RenderTarget::execute(const DrawList& list) {
    list.executeOn(*this);
}

}  // namespace engine
