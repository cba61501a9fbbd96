#pragma once
// An integer rectangle of target pixels, top-left origin, half-open:
// columns x0 … x1−1, rows y0 … y1−1.

#include <algorithm>
#include <cmath>

namespace engine {

struct PixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    constexpr bool empty() const { return x1 <= x0 || y1 <= y0; }
    constexpr int width() const { return x1 > x0 ? x1 - x0 : 0; }
    constexpr int height() const { return y1 > y0 ? y1 - y0 : 0; }
    constexpr bool contains(int x, int y) const { return x >= x0 && x < x1 && y >= y0 && y < y1; }
    constexpr PixelRect intersect(const PixelRect& o) const {
        return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    }
    constexpr bool operator==(const PixelRect&) const = default;

    /// The pixels whose centres lie in [minX, maxX) × [minY, maxY) (target
    /// pixel coordinates, y down), so adjacent boxes share no pixel.
    static PixelRect fromBox(double minX, double minY, double maxX, double maxY) {
        auto first = [](double v) {
            return std::isnan(v) ? 0 : static_cast<int>(std::clamp(std::ceil(v - 0.5), -1e9, 1e9));
        };
        return {first(minX), first(minY), first(maxX), first(maxY)};
    }
};

}  // namespace engine
