/*
 * Holds plain colour values that widen step by step: a Color3 gains an alpha to become a Color4,
 * and a Color4 is scaled to become a Color4F. Both steps are explicit, so a colour never changes
 * type silently; rgb() goes back from Color4 and drops the alpha.
 */
#pragma once
// Colours: Color3 and Color4 in bytes (0-255), Color4F in floats (0-1).

#include <cstdint>

namespace engine {

struct Color3 {
    uint8_t r = 255, g = 255, b = 255;
    constexpr Color3() = default;
    constexpr Color3(uint8_t r_, uint8_t g_, uint8_t b_) : r(r_), g(g_), b(b_) {}
    constexpr bool operator==(const Color3& o) const { return r == o.r && g == o.g && b == o.b; }
    constexpr bool operator!=(const Color3& o) const { return !(*this == o); }

    // Only declared here, because the struct is still incomplete inside its own body; the inline
    // constexpr definitions below give the values without clashing when several sources include
    // them.
    static const Color3 WHITE, BLACK, GRAY, RED, GREEN, BLUE;
};

struct Color4 {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr Color4() = default;
    constexpr Color4(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr explicit Color4(const Color3& c, uint8_t a_ = 255) : r(c.r), g(c.g), b(c.b), a(a_) {}
    constexpr Color3 rgb() const { return {r, g, b}; }
    constexpr bool operator==(const Color4& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    constexpr bool operator!=(const Color4& o) const { return !(*this == o); }

    static const Color4 WHITE, BLACK, TRANSPARENT;
};

struct Color4F {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color4F() = default;
    constexpr Color4F(float r_, float g_, float b_, float a_) : r(r_), g(g_), b(b_), a(a_) {}
    // The float divisor avoids integer division, which would give 0 for every byte below 255; here
    // 255 gives 1 and 51 gives 0.2.
    constexpr explicit Color4F(const Color4& c)
        : r(c.r / 255.f), g(c.g / 255.f), b(c.b / 255.f), a(c.a / 255.f) {}
    constexpr bool operator==(const Color4F& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
};

inline constexpr Color3 Color3::WHITE{255, 255, 255};
inline constexpr Color3 Color3::BLACK{0, 0, 0};
/// The standard grey of pressed and disabled tints.
inline constexpr Color3 Color3::GRAY{166, 166, 166};
inline constexpr Color3 Color3::RED{255, 0, 0};
inline constexpr Color3 Color3::GREEN{0, 255, 0};
inline constexpr Color3 Color3::BLUE{0, 0, 255};
inline constexpr Color4 Color4::WHITE{255, 255, 255, 255};
inline constexpr Color4 Color4::BLACK{0, 0, 0, 255};
// Equality compares the colour channels even at alpha 0, so Color4(255, 255, 255, 0) differs from
// this.
inline constexpr Color4 Color4::TRANSPARENT{0, 0, 0, 0};

}  // namespace engine
