/*
 * Checks the polygon, rectangle and circle collision functions with tables of named cases. The
 * rule running through them is that contact counts: a point on an edge, two shapes sharing a
 * corner and a circle whose radius equals the distance all collide. Degenerate polygons of one
 * point, a segment or corners in a line behave as those shapes, while an empty polygon meets
 * nothing.
 */
#include <gtest/gtest.h>

#include "Scribble/ScribbleCollision.h"

using engine::Rect;
using engine::Vec2;
using Polygon = ScribbleCollision::Polygon;

namespace {

const Polygon kSquare{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
// At height 8 the gap of the notch runs from x 1.25 to 8.75. A shape there lies within the
// outline's bounding box and convex hull without touching the polygon, so treating it as convex
// gives wrong answers.
const Polygon kNotch{{0, 0}, {10, 0}, {10, 10}, {5, 2}, {0, 10}};  // concave: a notch down to (5, 2)

TEST(ScribbleCollision, PointInPolygon) {
    struct Case {
        const char* what;
        Vec2 point;
        Polygon polygon;
        bool inside;
    };
    // The point level with a corner is a trap for crossing counts, as a horizontal line through it
    // passes exactly through two corners. For (5, 6) the notch is open from x 2.5 to 7.5, so the
    // point is outside.
    const Case cases[] = {
        {"middle", {5, 5}, kSquare, true},
        {"on an edge", {10, 5}, kSquare, true},
        {"on a corner", {0, 0}, kSquare, true},
        {"just outside", {10.01f, 5}, kSquare, false},
        {"level with a corner, outside", {-1, 10}, kSquare, false},
        {"inside the notch", {5, 6}, kNotch, false},
        {"beside the notch", {2, 3}, kNotch, true},
        {"a point polygon, on it", {3, 3}, {{3, 3}}, true},
        {"a point polygon, off it", {3, 4}, {{3, 3}}, false},
        {"a segment, on it", {2, 2}, {{0, 0}, {4, 4}}, true},
        {"a segment, off it", {2, 3}, {{0, 0}, {4, 4}}, false},
        {"all corners in a line", {5, 0}, {{0, 0}, {5, 0}, {10, 0}}, true},
        {"empty", {0, 0}, {}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScribbleCollision::ptInPolygon(c.point, c.polygon), c.inside) << c.what;
}

TEST(ScribbleCollision, PolygonAgainstPolygon) {
    struct Case {
        const char* what;
        Polygon other;
        bool collide;
    };
    // Edge crossings alone can't settle the two containment cases, where one shape lies wholly
    // within the other. They need a point test in each direction.
    const Case cases[] = {
        {"overlapping", {{5, 5}, {15, 5}, {15, 15}}, true},
        {"sharing an edge", {{10, 0}, {20, 0}, {20, 10}, {10, 10}}, true},
        {"touching at a corner", {{10, 10}, {20, 10}, {20, 20}}, true},
        {"apart", {{11, 0}, {20, 0}, {20, 10}}, false},
        {"inside it, no edge crossing", {{4, 4}, {6, 4}, {5, 6}}, true},
        {"around it", {{-5, -5}, {15, -5}, {15, 15}, {-5, 15}}, true},
        {"a segment through it", {{-5, 5}, {15, 5}}, true},
        {"a point on its edge", {{0, 5}}, true},
        {"a point outside", {{-1, 5}}, false},
        {"empty", {}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ScribbleCollision::polygonCollision(kSquare, c.other), c.collide) << c.what;
        // Running each pair both ways round shows that the result does not depend on argument
        // order, which matters most for containment and for single points.
        EXPECT_EQ(ScribbleCollision::polygonCollision(c.other, kSquare), c.collide) << c.what << ", swapped";
    }
    // A shape in the notch of the concave polygon meets none of it.
    EXPECT_FALSE(ScribbleCollision::polygonCollision(kNotch, {{4.5f, 8}, {5.5f, 8}, {5, 9}}));
}

TEST(ScribbleCollision, CirclesAgainstPolygonAndRectangle) {
    struct Case {
        const char* what;
        Vec2 centre;
        float radius;
        bool collide;
    };
    // Contact is inclusive, so 13 - 10 = 3 touches with radius 3 and 13.01 does not. A negative
    // radius collides with nothing even with its centre inside; comparing squared distances alone
    // would treat -1 like 1.
    const Case cases[] = {
        {"centre inside", {5, 5}, 1, true},
        {"crossing an edge", {12, 5}, 3, true},
        {"touching an edge", {13, 5}, 3, true},
        {"short of an edge", {13.01f, 5}, 3, false},
        {"touching a corner", {13, 14}, 5, true},  // 3-4-5 from (10, 10)
        {"short of a corner", {13, 14}, 4.99f, false},
        {"radius 0 on the edge", {10, 3}, 0, true},
        {"covering it all", {5, 5}, 100, true},
        {"negative radius", {5, 5}, -1, false},
    };
    // This rectangle has the same outline as kSquare, so one table of expectations holds for both
    // functions.
    const Rect rect(0, 0, 10, 10);
    for (const Case& c : cases) {
        EXPECT_EQ(ScribbleCollision::polygonCircleCollision(kSquare, c.centre, c.radius), c.collide)
            << c.what;
        EXPECT_EQ(ScribbleCollision::rectangleCircleCollision(rect, c.centre, c.radius), c.collide) << c.what;
    }
    EXPECT_FALSE(ScribbleCollision::polygonCircleCollision({}, {0, 0}, 10)) << "empty polygon";
    EXPECT_TRUE(ScribbleCollision::polygonCircleCollision({{3, 4}}, {0, 0}, 5)) << "a point at the radius";
    // The rectangle shrinks to the point (2, 2), exactly 3 below the centre, and is still hit.
    EXPECT_TRUE(ScribbleCollision::rectangleCircleCollision(Rect(2, 2, 0, 0), {2, 5}, 3))
        << "an empty rectangle";
}

}  // namespace
