#pragma once
// The bilinear filter by its definition, for tests that check drawn pixels:
// (u, v) in texels (top-left origin), u − 0.5 and v − 0.5 rounded to 1/256,
// four clamped taps, per channel (Σ w·t + 32768) >> 16.

#include <cmath>
#include <cstdint>

#include "engine/base/Color.h"
#include "engine/render/PixelBuffer.h"

namespace rendertest {

inline engine::Color4 fourTapSample(const engine::PixelBuffer& tex, double u, double v) {
    using engine::Color4;
    const int64_t qu = int64_t(std::floor((u - 0.5) * 256 + 0.5)),
                  qv = int64_t(std::floor((v - 0.5) * 256 + 0.5));
    const int x0 = int(std::floor(qu / 256.0)), y0 = int(std::floor(qv / 256.0));
    const uint32_t fx = uint32_t(qu - int64_t(x0) * 256), fy = uint32_t(qv - int64_t(y0) * 256);
    const Color4 t00 = tex.texel(x0, y0), t10 = tex.texel(x0 + 1, y0), t01 = tex.texel(x0, y0 + 1),
                 t11 = tex.texel(x0 + 1, y0 + 1);
    auto mix = [&](uint8_t Color4::*c) {
        const uint32_t sum = (256 - fx) * (256 - fy) * (t00.*c) + fx * (256 - fy) * (t10.*c) +
                             (256 - fx) * fy * (t01.*c) + fx * fy * (t11.*c);
        return uint8_t((sum + 32768) >> 16);
    };
    return {mix(&Color4::r), mix(&Color4::g), mix(&Color4::b), mix(&Color4::a)};
}

}  // namespace rendertest
