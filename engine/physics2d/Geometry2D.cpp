/*
 * Answers containment, overlap and bounds questions for circles and polygons in world XY.
 * ShapesOverlap picks the test by the two kinds, and the containment and overlap tests first
 * refuse shapes without usable area. Loops over a polygon's edges let j trail i, starting at the
 * last corner, so the closing edge is included.
 */
#include "engine/physics2d/Geometry2D.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// World units; scenes span about a thousand units, where a float resolves
// about 1e-4, so this only absorbs rounding of exact edge placements.
constexpr float kEdgeEpsilon = 1e-5f;

// Positive when b lies counter-clockwise from a, negative when clockwise, zero when they are
// parallel.
float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

float DistanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 ab = b - a;
    float len2 = Vec2::Dot(ab, ab);
    // Clamping keeps the nearest point on the segment: for a (0,0), b (4,0) and p (6,0), t is
    // 24/16, cut to 1, and the distance is 2. A segment of zero length uses a and avoids dividing
    // by zero.
    float t = len2 > 0 ? std::clamp(Vec2::Dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return Vec2::Distance(p, a + ab * t);
}

// Only a bounding-box test; it is meaningful once the caller knows that p lies on the segment's
// line.
bool OnSegment(Vec2 p, Vec2 a, Vec2 b) {
    return std::min(a.x, b.x) - kEdgeEpsilon <= p.x && p.x <= std::max(a.x, b.x) + kEdgeEpsilon &&
           std::min(a.y, b.y) - kEdgeEpsilon <= p.y && p.y <= std::max(a.y, b.y) + kEdgeEpsilon;
}

// Touching and collinear overlaps count.
bool SegmentsIntersect(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    float d1 = Cross(b - a, c - a), d2 = Cross(b - a, d - a);
    float d3 = Cross(d - c, a - c), d4 = Cross(d - c, b - c);
    // A proper crossing: each segment's ends lie strictly on opposite sides of the other's line.
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0)))
        return true;
    // A zero cross product puts that end on the other segment's line, so the box test decides
    // whether they touch.
    return (d1 == 0 && OnSegment(c, a, b)) || (d2 == 0 && OnSegment(d, a, b)) ||
           (d3 == 0 && OnSegment(a, c, d)) || (d4 == 0 && OnSegment(b, c, d));
}

float TwiceArea(std::span<const Vec2> poly) {
    float s = 0;
    // The sign follows the winding: a unit square gives 2 or -2. With no points, j wraps around
    // but the body never runs.
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) s += Cross(poly[j], poly[i]);
    return s;
}

bool UsablePolygon(std::span<const Vec2> poly) {
    return poly.size() >= 3 && std::fabs(TwiceArea(poly)) > 1e-12f;
}

bool UsableCircle(const Shape2D& s) {
    return s.radius > 0;
}

bool CircleOverlapsPolygon(const Shape2D& circle, const Shape2D& poly) {
    if (!UsableCircle(circle) || !UsablePolygon(poly.points)) return false;
    // Needed for a circle deep inside the polygon, where no edge is within its radius.
    if (PointInPolygon(circle.center, poly.points)) return true;
    const auto& p = poly.points;
    for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++)
        if (DistanceToSegment(circle.center, p[j], p[i]) <= circle.radius) return true;
    return false;
}

bool PolygonsOverlap(std::span<const Vec2> a, std::span<const Vec2> b) {
    if (!UsablePolygon(a) || !UsablePolygon(b)) return false;
    for (size_t i = 0, j = a.size() - 1; i < a.size(); j = i++)
        for (size_t k = 0, l = b.size() - 1; k < b.size(); l = k++)
            if (SegmentsIntersect(a[j], a[i], b[l], b[k])) return true;
    // No edges cross: either one lies inside the other or they are apart.
    return PointInPolygon(a[0], b) || PointInPolygon(b[0], a);
}

}  // namespace

bool PointInPolygon(Vec2 p, std::span<const Vec2> polygon) {
    if (!UsablePolygon(polygon)) return false;
    bool inside = false;
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        Vec2 a = polygon[j], b = polygon[i];
        // Edges are settled first, because the crossing count below can go either way for a point
        // on the boundary.
        if (DistanceToSegment(p, a, b) <= kEdgeEpsilon) return true;
        // Counts edges crossed to the right of p. In a square from 0 to 2, p (1,1) has x = 2 on
        // the right edge, which flips, and x = 0 on the left, which does not, so it is inside.
        // Horizontal edges fail this test, which keeps the divisor from being zero.
        if ((b.y > p.y) != (a.y > p.y)) {
            float x = b.x + (p.y - b.y) * (a.x - b.x) / (a.y - b.y);
            if (p.x < x) inside = !inside;
        }
    }
    return inside;
}

bool ShapeContains(const Shape2D& shape, Vec2 p) {
    if (shape.kind == Shape2D::Kind::Circle)
        return UsableCircle(shape) &&
               Vec2::Distance(p, shape.center) <= shape.radius + kEdgeEpsilon;
    return PointInPolygon(p, shape.points);
}

bool ShapesOverlap(const Shape2D& a, const Shape2D& b) {
    using K = Shape2D::Kind;
    if (a.kind == K::Circle && b.kind == K::Circle) {
        if (!UsableCircle(a) || !UsableCircle(b)) return false;
        return Vec2::Distance(a.center, b.center) <= a.radius + b.radius;
    }
    if (a.kind == K::Circle) return CircleOverlapsPolygon(a, b);
    if (b.kind == K::Circle) return CircleOverlapsPolygon(b, a);
    return PolygonsOverlap(a.points, b.points);
}

Rect ShapeBounds(const Shape2D& shape) {
    if (shape.kind == Shape2D::Kind::Circle) {
        // A negative radius gives a zero-size rect at the centre.
        float r = std::max(shape.radius, 0.0f);
        return {shape.center.x - r, shape.center.y - r, 2 * r, 2 * r};
    }
    if (shape.points.empty()) return {};
    Vec2 lo = shape.points[0], hi = lo;
    for (Vec2 p : shape.points) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Vec2 TransformXY(const Mat4& m, Vec2 local) {
    Vec3 w = m.MultiplyPoint({local.x, local.y, 0});
    return {w.x, w.y};
}

std::vector<Vec2> TransformRect(const Mat4& m, Rect r) {
    // The corners go around the rectangle; another order would make the polygon's edges cross.
    return {TransformXY(m, {r.x, r.y}), TransformXY(m, {r.x, r.y + r.height}),
            TransformXY(m, {r.x + r.width, r.y + r.height}), TransformXY(m, {r.x + r.width, r.y})};
}

}  // namespace engine
