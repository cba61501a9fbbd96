#pragma once
// Collision tests of the painting node's shapes, in any one coordinate space.
// Touching counts as colliding: a point on an edge is inside, shapes that
// share only an edge or a corner collide. A polygon is its corners in order,
// closed back to the first; one of fewer than three corners is a segment or a
// point, and an empty one collides with nothing.

#include <vector>

#include "engine/base/Rect.h"
#include "engine/base/Vec2.h"

class ScribbleCollision {
  public:
    using Polygon = std::vector<engine::Vec2>;

    /// Inside or on the boundary (even-odd rule, so a self-crossing polygon's
    /// doubly covered part is outside).
    static bool ptInPolygon(const engine::Vec2& point, const Polygon& polygon);
    /// The boundaries cross or touch, or one lies inside the other.
    static bool polygonCollision(const Polygon& a, const Polygon& b);
    /// The disc of the circle and the polygon share a point.
    static bool polygonCircleCollision(const Polygon& polygon, const engine::Vec2& centre, float radius);
    /// The disc of the circle and the rectangle share a point.
    static bool rectangleCircleCollision(const engine::Rect& rect, const engine::Vec2& centre, float radius);
};
