#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace engine {

// A collider's or sprite's area in world XY: a polygon (any winding, convex
// or not) or a circle.
struct Shape2D {
    enum class Kind { Polygon, Circle };
    Kind kind = Kind::Polygon;
    std::vector<Vec2> points;  // polygon corners in order
    Vec2 center;               // circle
    float radius = 0;          // circle
};

// Even-odd test; points on an edge count as inside. Fewer than three points
// or a zero-area polygon contain nothing.
bool PointInPolygon(Vec2 p, std::span<const Vec2> polygon);

bool ShapeContains(const Shape2D& shape, Vec2 p);
// Touching counts as overlapping.
bool ShapesOverlap(const Shape2D& a, const Shape2D& b);
// Axis-aligned bounds; an empty polygon gives an empty rect at the origin.
Rect ShapeBounds(const Shape2D& shape);

// The XY part of a world matrix applied to a point at local z 0: the shape a
// node's local XY outline casts on the world XY plane, whatever its
// rotation, mirroring or depth scale.
Vec2 TransformXY(const Mat4& m, Vec2 local);
// A local rect as four world corners.
std::vector<Vec2> TransformRect(const Mat4& m, Rect local);

}  // namespace engine
