#pragma once
// Integer colour arithmetic shared by images, textures and the compositor.
// Pixels in memory are RGBA8888 bytes (R first); packed into a uint32_t they
// read r | g << 8 | b << 16 | a << 24 on the little-endian machines we run on.

#include <algorithm>
#include <bit>
#include <cstdint>

#include "engine/base/Color.h"

static_assert(std::endian::native == std::endian::little, "packed pixels assume a little-endian machine");

namespace engine {

/// x·y / 255 rounded to nearest, exact for 0 <= x, y <= 255.
constexpr uint32_t mul255(uint32_t x, uint32_t y) {
    return (x * y + 127) / 255;
}

/// Straight colour channel to premultiplied.
constexpr uint8_t premultiplyChannel(uint32_t c, uint32_t a) {
    return static_cast<uint8_t>(mul255(c, a));
}

/// Premultiplied colour channel back to straight (0 where alpha is 0).
constexpr uint8_t unpremultiplyChannel(uint32_t c, uint32_t a) {
    return a == 0 ? 0 : static_cast<uint8_t>(std::min<uint32_t>(255, (c * 255 + a / 2) / a));
}

constexpr uint32_t packRGBA(uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
    return r | g << 8 | b << 16 | a << 24;
}
constexpr uint32_t packColor(const Color4& c) {
    return packRGBA(c.r, c.g, c.b, c.a);
}
constexpr Color4 unpackColor(uint32_t p) {
    return {static_cast<uint8_t>(p), static_cast<uint8_t>(p >> 8), static_cast<uint8_t>(p >> 16),
            static_cast<uint8_t>(p >> 24)};
}

constexpr Color4 premultiply(const Color4& c) {
    return {premultiplyChannel(c.r, c.a), premultiplyChannel(c.g, c.a), premultiplyChannel(c.b, c.a), c.a};
}
constexpr Color4 unpremultiply(const Color4& c) {
    return {unpremultiplyChannel(c.r, c.a), unpremultiplyChannel(c.g, c.a), unpremultiplyChannel(c.b, c.a),
            c.a};
}

/// A premultiplied pixel as RGB565: the top bits of each channel (the colour
/// composited over black; alpha is dropped).
constexpr uint16_t packRGB565(uint32_t r, uint32_t g, uint32_t b) {
    return static_cast<uint16_t>((r >> 3) << 11 | (g >> 2) << 5 | (b >> 3));
}

/// RGB565 back to opaque RGBA8888 by bit replication.
constexpr Color4 expandRGB565(uint16_t p) {
    uint32_t r5 = p >> 11 & 31, g6 = p >> 5 & 63, b5 = p & 31;
    return {static_cast<uint8_t>(r5 << 3 | r5 >> 2), static_cast<uint8_t>(g6 << 2 | g6 >> 4),
            static_cast<uint8_t>(b5 << 3 | b5 >> 2), 255};
}

/// The vertex colour of a draw: colour times opacity, premultiplied.
constexpr Color4 vertexColor(const Color3& color, uint8_t opacity) {
    return {premultiplyChannel(color.r, opacity), premultiplyChannel(color.g, opacity),
            premultiplyChannel(color.b, opacity), opacity};
}

}  // namespace engine
