#pragma once
// Blend factors with GL's enum values, so particle files map directly. The
// compositor applies GL's add equation with the same factors for colour and
// alpha: out = min(255, (S·Fs + D·Fd + 127) / 255), S and D premultiplied.

#include <cstdint>

namespace engine {

struct BlendFunc {
    static constexpr uint32_t ZERO = 0;
    static constexpr uint32_t ONE = 1;
    static constexpr uint32_t SRC_COLOR = 0x300;
    static constexpr uint32_t ONE_MINUS_SRC_COLOR = 0x301;
    static constexpr uint32_t SRC_ALPHA = 0x302;
    static constexpr uint32_t ONE_MINUS_SRC_ALPHA = 0x303;
    static constexpr uint32_t DST_ALPHA = 0x304;
    static constexpr uint32_t ONE_MINUS_DST_ALPHA = 0x305;
    static constexpr uint32_t DST_COLOR = 0x306;
    static constexpr uint32_t ONE_MINUS_DST_COLOR = 0x307;

    uint32_t src = ONE;
    uint32_t dst = ONE_MINUS_SRC_ALPHA;

    constexpr bool operator==(const BlendFunc& o) const { return src == o.src && dst == o.dst; }
    constexpr bool operator!=(const BlendFunc& o) const { return !(*this == o); }

    static constexpr bool isFactor(uint32_t f) {
        return f <= ONE || (f >= SRC_COLOR && f <= ONE_MINUS_DST_COLOR);
    }
    /// The factors as read from a file; an unknown value gives the default
    /// (PREMULTIPLIED) and one log line.
    static BlendFunc fromGL(int64_t src, int64_t dst);

    static const BlendFunc PREMULTIPLIED, STRAIGHT, ADDITIVE, OPAQUE;
};

/// The default of sprites, labels, colour layers and render-texture sprites.
inline constexpr BlendFunc BlendFunc::PREMULTIPLIED{BlendFunc::ONE, BlendFunc::ONE_MINUS_SRC_ALPHA};
inline constexpr BlendFunc BlendFunc::STRAIGHT{BlendFunc::SRC_ALPHA, BlendFunc::ONE_MINUS_SRC_ALPHA};
inline constexpr BlendFunc BlendFunc::ADDITIVE{BlendFunc::SRC_ALPHA, BlendFunc::ONE};
inline constexpr BlendFunc BlendFunc::OPAQUE{BlendFunc::ONE, BlendFunc::ZERO};

}  // namespace engine
