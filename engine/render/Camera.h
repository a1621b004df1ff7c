#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace engine {

struct Ray {
    Vec3 origin;
    Vec3 direction;
};

// A plane n·p = d (normal n, distance d from the origin along n).
struct Plane {
    Vec3 normal{0, 0, -1};
    float distance = 0;
    // Distance along the ray to the plane, or false when parallel or behind.
    bool Raycast(const Ray& ray, float& enter) const;
};

// An orthographic camera looking along +z at the XY plane from its node's
// position. The visible half-height is the orthographic size; the width
// follows the screen's aspect. Screen points are pixels from the bottom-left.
class Camera : public Behaviour {
public:
    static void Describe(Fields<Camera>& f);

    float orthographicSize = 5;
    float depth = 0;      // draw order among cameras: lower first
    bool isMain = false;  // the scene's main camera
    Color background{0, 0, 0, 1};

    void OnEnable() override;
    void OnDisable() override;

    // The main camera: the first enabled camera marked main, else the first enabled one.
    static Camera* Main();

    Vec3 WorldToScreenPoint(Vec3 world) const;
    // z of the argument is the distance in front of the camera.
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Ray ScreenPointToRay(Vec2 screen) const;
    // The world point under a screen point on a plane; false when the plane
    // is parallel to the view or behind the camera.
    bool ScreenToWorldOnPlane(Vec2 screen, const Plane& plane, Vec3& world) const;
    Vec2 ViewportSize() const;  // visible width and height in world units
    // What the camera shows of the world XY plane: the axis-aligned bounds
    // of the view's corners.
    Rect VisibleBounds() const;
    Vec3 Forward() const { return GetNode()->Forward(); }
};

}  // namespace engine
