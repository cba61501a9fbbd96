/*
 * Provides a plain value pair with component-wise arithmetic, where each operator returns a new
 * Size and leaves its operands unchanged; nothing is clamped, so a subtraction can give negative
 * sides.
 */
#pragma once
// A width and height in design points.

namespace engine {

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}

    constexpr Size operator*(float s) const { return {width * s, height * s}; }
    constexpr Size operator/(float s) const { return {width / s, height / s}; }
    constexpr Size operator+(const Size& o) const { return {width + o.width, height + o.height}; }
    constexpr Size operator-(const Size& o) const { return {width - o.width, height - o.height}; }
    // Exact float comparison without a tolerance, so sizes that differ only by rounding are
    // unequal.
    constexpr bool operator==(const Size& o) const { return width == o.width && height == o.height; }
    constexpr bool operator!=(const Size& o) const { return !(*this == o); }
    constexpr bool equals(const Size& o) const { return *this == o; }

    static const Size ZERO;
};

inline constexpr Size Size::ZERO{0, 0};

}  // namespace engine
