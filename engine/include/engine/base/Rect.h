/*
 * Derives edges and midpoints from the stored origin and size on each call, and builds the
 * containment, overlap and union operations on those edges, so a change to either field takes
 * effect at once.
 */
#pragma once
// An axis-aligned rectangle: origin (lower-left) and size. Containment is
// inclusive on every edge.

#include <algorithm>

#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

namespace engine {

struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(const Vec2& o, const Size& s) : origin(o), size(s) {}

    constexpr float getMinX() const { return origin.x; }
    constexpr float getMidX() const { return origin.x + size.width / 2; }
    constexpr float getMaxX() const { return origin.x + size.width; }
    constexpr float getMinY() const { return origin.y; }
    constexpr float getMidY() const { return origin.y + size.height / 2; }
    constexpr float getMaxY() const { return origin.y + size.height; }

    constexpr bool containsPoint(const Vec2& p) const {
        return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
    }
    // True unless one rectangle lies wholly past the other on some axis. The strict comparisons
    // make touching edges count: (0, 0, 10, 10) and (10, 0, 5, 5) intersect, since 10 < 10 is
    // false.
    constexpr bool intersectsRect(const Rect& r) const {
        return !(getMaxX() < r.getMinX() || r.getMaxX() < getMinX() || getMaxY() < r.getMinY() ||
                 r.getMaxY() < getMinY());
    }
    // Takes the outermost edges, then turns them back into a size. An empty rectangle still counts
    // as a point: (5, 5, 10, 10) joined with ZERO gives (0, 0, 15, 15).
    Rect unionWithRect(const Rect& r) const {
        float minX = std::min(getMinX(), r.getMinX()), minY = std::min(getMinY(), r.getMinY());
        float maxX = std::max(getMaxX(), r.getMaxX()), maxY = std::max(getMaxY(), r.getMaxY());
        return Rect(minX, minY, maxX - minX, maxY - minY);
    }
    constexpr bool equals(const Rect& r) const { return origin == r.origin && size == r.size; }
    constexpr bool operator==(const Rect& r) const { return equals(r); }

    static const Rect ZERO;
};

inline constexpr Rect Rect::ZERO{0, 0, 0, 0};

}  // namespace engine
