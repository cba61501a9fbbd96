#pragma once
// The compositor's pixel pipeline: one quad into a colour plane (or a stencil
// bit), integer throughout once the geometry is set up.

#include <cstdint>

#include "engine/render/PixelRect.h"
#include "engine/render/Quad.h"

namespace engine::raster {

struct Surface {
    uint32_t* color = nullptr;  // premultiplied RGBA8888, width × height
    uint8_t* stencil = nullptr;
    int width = 0;
    int height = 0;
    PixelRect clip;  // scissor ∩ target
    // A pixel passes when (stencil & testMask) == testExpect.
    uint8_t testMask = 0;
    uint8_t testExpect = 0;
    // Non-zero: the quad sets this stencil bit (where its alpha is at least
    // minAlpha) instead of drawing colour.
    uint8_t writeBit = 0;
    int minAlpha = 0;
};

/// Draws the quad; returns the pixel box it may have touched (empty when none).
PixelRect drawQuad(const Surface& surface, const Quad& quad);
/// True when drawing the quad sets every pixel of the clip to an opaque
/// colour whatever was there: an axis-aligned quad over all of it, opaque
/// (texels and colour), standard or opaque blend, no mask.
bool coversOpaquely(const Surface& surface, const Quad& quad);

/// Straight blend of one premultiplied pixel with the given factors (the
/// reference the span loops are tested against).
uint32_t blendPixel(uint32_t src, uint32_t dst, const BlendFunc& f);
/// The span loop of the PREMULTIPLIED case as drawing runs it (tested equal
/// to blendPixel).
void blendPremultipliedSpan(uint32_t* dst, const uint32_t* src, int n);
/// Texels times the vertex colour per channel (mul255), as drawing runs it.
void modulateSpan(uint32_t* px, int n, uint32_t vertex);
/// The four-tap filter as the span loops run it, and its plain form; fx, fy
/// in 1/256 (tested equal).
uint32_t bilinearFast(uint32_t t00, uint32_t t10, uint32_t t01, uint32_t t11, uint32_t fx, uint32_t fy);
uint32_t bilinearReference(uint32_t t00, uint32_t t10, uint32_t t01, uint32_t t11, uint32_t fx, uint32_t fy);

}  // namespace engine::raster
