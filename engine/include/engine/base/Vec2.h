/*
 * Plain float arithmetic on an x/y pair, with no tolerance or range checks. The operators return
 * new values and the compound forms change the vector in place. Length, distance, angle and
 * normalization build on the same component products.
 */
#pragma once
// A point or vector in design points (y up).

#include <cmath>

namespace engine {

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(const Vec2& o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vec2& operator-=(const Vec2& o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    // The factor is taken by value, so v *= v.x scales both components by the old x.
    Vec2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    // Exact float comparison: results that differ by rounding are unequal.
    constexpr bool operator==(const Vec2& o) const { return x == o.x && y == o.y; }
    constexpr bool operator!=(const Vec2& o) const { return !(*this == o); }

    float length() const { return std::sqrt(x * x + y * y); }
    float lengthSquared() const { return x * x + y * y; }
    float distance(const Vec2& o) const { return (*this - o).length(); }
    constexpr float dot(const Vec2& o) const { return x * o.x + y * o.y; }
    // Positive when o lies counter-clockwise from this vector: (1,0) cross (0,1) is 1.
    constexpr float cross(const Vec2& o) const { return x * o.y - y * o.x; }
    /// atan2(y, x) in radians.
    float getAngle() const { return std::atan2(y, x); }
    /// Signed counter-clockwise angle from this vector to the other, in radians.
    float getAngle(const Vec2& o) const { return std::atan2(cross(o), dot(o)); }
    constexpr bool isZero() const { return x == 0 && y == 0; }
    // (3,4) has length 5 and gives (0.6,0.8); a zero length gives (0,0) instead of dividing by
    // zero.
    Vec2 getNormalized() const {
        float l = length();
        return l > 0 ? Vec2(x / l, y / l) : Vec2();
    }

    static const Vec2 ZERO;
};

inline constexpr Vec2 operator*(float s, const Vec2& v) {
    return v * s;
}
// Defined out here because Vec2 is still incomplete inside its own body.
inline constexpr Vec2 Vec2::ZERO{0, 0};

}  // namespace engine
