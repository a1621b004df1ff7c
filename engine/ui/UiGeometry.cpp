#include "engine/ui/UiGeometry.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/ui/UiRect.h"

namespace engine {
namespace {

struct PlaneAxes {
    Vec3 origin, x, y, normal;
};

// The node's local xy plane in world space, from its matrix's first two
// columns, so a zero z scale (flat UI) still has a plane.
bool AxesOf(const Node& n, PlaneAxes& out) {
    const Mat4& m = n.LocalToWorld();
    out.origin = m.Translation();
    out.x = {m.m[0], m.m[1], m.m[2]};
    out.y = {m.m[4], m.m[5], m.m[6]};
    Vec3 nrm = Vec3::Cross(out.x, out.y);
    if (nrm.Length() < 1e-12f) return false;
    out.normal = nrm.Normalized();
    return true;
}

}  // namespace

bool WorldToLocalOnPlane(const Node& node, Vec3 world, Vec2& local) {
    PlaneAxes a;
    if (!AxesOf(node, a)) return false;
    // Least squares in the plane: world - origin = u x + v y.
    Vec3 d = world - a.origin;
    float xx = Vec3::Dot(a.x, a.x), xy = Vec3::Dot(a.x, a.y), yy = Vec3::Dot(a.y, a.y);
    float det = xx * yy - xy * xy;
    if (std::fabs(det) < 1e-20f) return false;
    float dx = Vec3::Dot(a.x, d), dy = Vec3::Dot(a.y, d);
    local = {(dx * yy - dy * xy) / det, (dy * xx - dx * xy) / det};
    return true;
}

bool ScreenPointToWorldInRect(const UiRect& rect, Vec2 screen, const Camera* camera, Vec3& world) {
    rect.Refresh();
    PlaneAxes a;
    if (!AxesOf(*rect.GetNode(), a)) return false;
    Ray ray;
    if (camera) {
        ray = camera->ScreenPointToRay(screen);
    } else {
        ray.origin = {screen.x, screen.y, 0};
        ray.direction = {0, 0, 1};
    }
    float denom = Vec3::Dot(a.normal, ray.direction);
    if (std::fabs(denom) < 1e-9f) return false;
    float t = Vec3::Dot(a.normal, a.origin - ray.origin) / denom;
    // An overlay has no eye: its plane is hit whichever side it lies on.
    if (camera && t < 0) return false;
    world = ray.origin + ray.direction * t;
    return true;
}

bool ScreenPointToLocalInRect(const UiRect& rect, Vec2 screen, const Camera* camera, Vec2& local) {
    Vec3 world;
    if (!ScreenPointToWorldInRect(rect, screen, camera, world)) return false;
    return WorldToLocalOnPlane(*rect.GetNode(), world, local);
}

bool RectContainsScreenPoint(const UiRect& rect, Vec2 screen, const Camera* camera) {
    Vec2 local;
    if (!ScreenPointToLocalInRect(rect, screen, camera, local)) return false;
    return rect.GetRect().Contains(local);
}

Vec2 WorldToScreenPoint(const Camera* camera, Vec3 world) {
    if (!camera) return {world.x, world.y};
    return camera->WorldToScreenPoint(world).XY();
}

}  // namespace engine
