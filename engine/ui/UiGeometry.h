#pragma once

#include "engine/core/Math.h"

namespace engine {

class Camera;
class Node;
class UiRect;

// Screen and UI conversions. Screen points are pixels from the bottom-left.
// The camera is the one that sees the rect's canvas; pass null for an
// overlay canvas, whose world xy is the screen.

// The world point under a screen point on the rect's plane; false when the
// point's ray misses the plane (parallel, behind the camera, or a rect
// flattened to nothing).
bool ScreenPointToWorldInRect(const UiRect& rect, Vec2 screen, const Camera* camera, Vec3& world);
// The same point in the rect's local space (its pivot at the origin).
bool ScreenPointToLocalInRect(const UiRect& rect, Vec2 screen, const Camera* camera, Vec2& local);
bool RectContainsScreenPoint(const UiRect& rect, Vec2 screen, const Camera* camera);
// The screen point of a world point: through the camera, or its xy for null.
Vec2 WorldToScreenPoint(const Camera* camera, Vec3 world);
// The local point of a node's plane (local z 0) under a world point, by the
// node's x and y axes; false when they span nothing.
bool WorldToLocalOnPlane(const Node& node, Vec3 world, Vec2& local);

}  // namespace engine
