/*
 * Answers the collision questions from a few segment primitives: the sign of a cross product, a
 * point-on-segment test and a point-to-segment distance. The polygon tests walk the closed chain
 * through anyEdge and add a containment test for shapes whose edges stay apart.
 */
#include "Scribble/ScribbleCollision.h"

#include <algorithm>
#include <cmath>

using engine::Vec2;
using Polygon = ScribbleCollision::Polygon;

namespace {

// Positive when b lies counter-clockwise of a as seen from o (y up), 0 when the three are in line:
// o (0,0), a (1,0), b (0,1) gives 1.
double cross(const Vec2& o, const Vec2& a, const Vec2& b) {
    return double(a.x - o.x) * (b.y - o.y) - double(a.y - o.y) * (b.x - o.x);
}

bool onSegment(const Vec2& p, const Vec2& a, const Vec2& b) {
    // Being in line is not enough, so the box limits p to the stretch between the ends. With a ==
    // b the cross product is 0 for every p and the box alone pins p to that point.
    return cross(a, b, p) == 0 && std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) &&
           std::min(a.y, b.y) <= p.y && p.y <= std::max(a.y, b.y);
}

int side(double v) {
    return (v > 0) - (v < 0);
}

bool segmentsMeet(const Vec2& a, const Vec2& b, const Vec2& c, const Vec2& d) {
    const int d1 = side(cross(c, d, a)), d2 = side(cross(c, d, b));
    const int d3 = side(cross(a, b, c)), d4 = side(cross(a, b, d));
    // Strictly opposite sides both ways is a true crossing. A 0 means an end lies on the other
    // line, which the end-point tests below settle, overlapping segments included.
    if (d1 * d2 < 0 && d3 * d4 < 0) return true;
    return onSegment(a, c, d) || onSegment(b, c, d) || onSegment(c, a, b) || onSegment(d, a, b);
}

double distanceToSegment(const Vec2& p, const Vec2& a, const Vec2& b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double length2 = dx * dx + dy * dy;
    // t is the projection of p along the segment, clamped to its ends: p (5,4) on (0,0)-(2,0)
    // gives 2.5, cut to 1, so the distance is hypot(3, 4) = 5. A zero-length segment uses its
    // start.
    double t = length2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / length2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

/// Calls edge(a, b) for every edge of the closed chain (a point is one edge of length 0).
template <class Edge>
bool anyEdge(const Polygon& polygon, Edge edge) {
    for (size_t i = 0; i < polygon.size(); ++i)
        if (edge(polygon[i], polygon[(i + 1) % polygon.size()])) return true;
    return false;
}

}  // namespace

bool ScribbleCollision::ptInPolygon(const Vec2& point, const Polygon& polygon) {
    // The boundary is settled first because the crossing count below would take some edges as
    // inside and others as outside.
    if (anyEdge(polygon, [&](const Vec2& a, const Vec2& b) { return onSegment(point, a, b); })) return true;
    bool inside = false;
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Vec2& a = polygon[i];
        const Vec2& b = polygon[j];
        // Comparing with > on both ends counts a shared corner once and skips horizontal edges, so
        // the division never meets a zero height. For the square (0,0)-(4,4) and point (1,2) only
        // the edge at x = 4 lies to the right: one toggle, inside.
        if ((a.y > point.y) != (b.y > point.y) &&
            point.x < (b.x - a.x) * (double(point.y) - a.y) / (double(b.y) - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

bool ScribbleCollision::polygonCollision(const Polygon& a, const Polygon& b) {
    if (a.empty() || b.empty()) return false;
    const bool edgesMeet = anyEdge(a, [&](const Vec2& p, const Vec2& q) {
        return anyEdge(b, [&](const Vec2& r, const Vec2& s) { return segmentsMeet(p, q, r, s); });
    });
    // When no edges meet, one corner of each is enough to tell containment from separation.
    return edgesMeet || ptInPolygon(a[0], b) || ptInPolygon(b[0], a);
}

bool ScribbleCollision::polygonCircleCollision(const Polygon& polygon, const Vec2& centre, float radius) {
    if (polygon.empty() || radius < 0) return false;
    // A small circle deep inside a large polygon is far from every edge, so the centre is tested
    // first.
    if (ptInPolygon(centre, polygon)) return true;
    return anyEdge(polygon,
                   [&](const Vec2& a, const Vec2& b) { return distanceToSegment(centre, a, b) <= radius; });
}

bool ScribbleCollision::rectangleCircleCollision(const engine::Rect& rect, const Vec2& centre, float radius) {
    if (radius < 0) return false;
    // Clamping the centre gives the rectangle's nearest point: for 0..10 on both axes and centre
    // (13,14) it is (10,10), 5 away, so radius 5 just touches.
    const double x = std::clamp<double>(centre.x, rect.getMinX(), rect.getMaxX());
    const double y = std::clamp<double>(centre.y, rect.getMinY(), rect.getMaxY());
    return std::hypot(centre.x - x, centre.y - y) <= radius;
}
