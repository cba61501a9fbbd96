#pragma once
// One textured or untextured quad for the compositor.
//
// `rect` lives in quad space, which is y-up (node space); `transform` maps quad
// space to target pixels (x right, y down, pixel (i, j) covering [i, i+1) ×
// [j, j+1)). The picture is stretched over the rect: the rect's top-left corner
// (minX, maxY) shows texel position texRect.origin, its bottom-right corner
// texRect.origin + texRect.size (texels, top-left origin; parts beyond the
// texture read the edge texels).

#include "engine/base/AffineTransform.h"
#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/render/BlendFunc.h"

namespace engine {

class PixelBuffer;

enum class TextureFilter { Linear, Nearest };

struct Quad {
    AffineTransform transform;
    Rect rect;
    /// Null draws untextured geometry (texel = opaque white). Not owned: it
    /// must outlive the draw.
    const PixelBuffer* texture = nullptr;
    Rect texRect;
    TextureFilter filter = TextureFilter::Linear;
    /// The vertex colour, premultiplied (see vertexColor in PixelMath.h).
    Color4 color = Color4::WHITE;
    BlendFunc blend = BlendFunc::PREMULTIPLIED;
};

}  // namespace engine
