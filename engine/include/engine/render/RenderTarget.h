#pragma once
// A drawing surface of the software compositor: a premultiplied RGBA8888
// colour plane, an 8-bit stencil plane (one bit per clip level) and a scissor
// stack. Draws are immediate.
//
// Clipping, as a clip node does it:
//     if (target.beginClip(threshold, inverted)) { draw the stencil quads }
//     target.beginClipContent();  draw the clipped quads
//     target.endClip();
// beginClip refuses (logs, returns false) beyond 8 nested levels; the matching
// beginClipContent/endClip are then no-ops and the content draws unclipped.

#include <cstdint>
#include <vector>

#include "engine/base/Color.h"
#include "engine/render/PicturePages.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/PixelRect.h"
#include "engine/render/Quad.h"

namespace engine {

class DrawList;
class Image;

class RenderTarget {
  public:
    static constexpr int kMaxClipLevels = 8;

    /// Transparent colour, clear stencil; false when a side is outside 1 … 8192
    /// or memory fails.
    bool create(int width, int height);

    int width() const { return color_.width(); }
    int height() const { return color_.height(); }
    /// The colour plane; a render texture's sprite samples it directly.
    const PixelBuffer& colorPlane() const { return color_; }
    const uint8_t* stencilPlane() const { return stencil_.data(); }
    /// Premultiplied pixel, top-left origin (transparent outside).
    Color4 pixel(int x, int y) const;

    /// Fills the colour plane with the value as given (premultiplied storage)
    /// and clears the stencil.
    void clear(const Color4& color);
    /// Clears the stencil only, the colour plane left as it is.
    void clearStencil();

    /// A new straight-RGBA image of the colour plane (rows top first unless
    /// asked otherwise), premultiplied flag false. The caller owns the one
    /// reference (not autoreleased). Null when the target is empty.
    Image* readImage(bool topRowFirst = true) const;
    /// The same straight RGBA8888 bytes written into caller memory: height
    /// rows of width·4 bytes, rowBytes apart (a window's streaming texture).
    void readPixels(uint8_t* out, size_t rowBytes, bool topRowFirst = true) const;

    void draw(const Quad& quad);
    void execute(const DrawList& list);
    /// True when drawing the quad now would set every pixel to an opaque
    /// colour whatever was there (no scissor or clip level in the way): what
    /// a clear before it would do is then not seen.
    bool coversOpaquely(const Quad& quad) const;

    /// Restricts drawing to the rect intersected with the current scissor.
    void pushScissor(const PixelRect& rect);
    void popScissor();
    /// The current scissor (the whole target when none is pushed).
    PixelRect scissor() const;

    /// Starts a clip level: the following draws write its mask (alpha test
    /// when threshold < 1: texel alpha > threshold·255; untextured quads test
    /// their colour alpha). False beyond 8 levels (logged).
    bool beginClip(float alphaThreshold, bool inverted);
    /// The following draws pass where the level's mask is set (inverted: not
    /// set) and every outer level passes.
    void beginClipContent();
    /// Clears the level's mask and leaves it.
    void endClip();
    int clipDepth() const { return static_cast<int>(clips_.size()); }

  private:
    struct ClipLevel {
        uint8_t bit = 0;  // 0: refused level, clips nothing
        bool inverted = false;
        bool writing = true;
        int minAlpha = 0;
        PixelRect touched;  // where its mask bit may be set
    };

    PixelBuffer color_;
    PictureBytes stencil_;
    bool stencilClear_ = true;  // no mask bit set since the last clear: clear() skips the fill
    std::vector<PixelRect> scissors_;
    std::vector<ClipLevel> clips_;
};

}  // namespace engine
