/*
 * Converts between world space and screen pixels for an orthographic view, and picks the main
 * camera from a shared list that OnEnable and OnDisable maintain. Both conversions go through the
 * node's local space, with ViewportSize as the scale. ScreenToWorldOnPlane chains them with a
 * plane test: screen point to ray, ray to distance, distance to world point.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Screen.h"

namespace engine {

void Camera::Describe(Fields<Camera>& f) {
    f.Field("orthographicSize", &Camera::orthographicSize);
    f.Field("depth", &Camera::depth);
    f.Field("isMain", &Camera::isMain);
    f.Field("background", &Camera::background);
}

namespace {
// Enabled cameras in enable order; handles so a destroyed camera is skipped.
std::vector<Handle<Camera>>& Cameras() {
    static std::vector<Handle<Camera>> cams;
    return cams;
}
}  // namespace

bool Plane::Raycast(const Ray& ray, float& enter) const {
    float denom = Vec3::Dot(normal, ray.direction);
    if (std::fabs(denom) < 1e-9f) {
        enter = 0;
        return false;
    }
    // With the default plane and a ray from z = -10 along +z, denom is -1 and enter is (0 - 10) /
    // -1 = 10. For a plane behind the origin, enter is still written, as a negative number.
    enter = (distance - Vec3::Dot(normal, ray.origin)) / denom;
    return enter >= 0;
}

void Camera::OnEnable() {
    Cameras().emplace_back(this);
}

void Camera::OnDisable() {
    auto& c = Cameras();
    // Handles of cameras already destroyed go too, so they do not pile up.
    std::erase_if(c, [this](const Handle<Camera>& h) { return !h || h.Get() == this; });
}

Camera* Camera::Main() {
    Camera* first = nullptr;
    for (auto& h : Cameras()) {
        Camera* c = h.Get();
        if (!c || !c->IsActiveAndEnabled()) continue;
        if (c->isMain) return c;
        if (!first) first = c;
    }
    return first;
}

Vec2 Camera::ViewportSize() const {
    float h = orthographicSize * 2;
    return {h * Screen::Aspect(), h};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    Vec3 local = GetNode()->InverseTransformPoint(world);
    Vec2 view = ViewportSize();
    // A zero size shows nothing: everything maps to the screen's centre.
    if (std::fabs(view.x) < 1e-12f || std::fabs(view.y) < 1e-12f) view = {1e30f, 1e30f};
    float sx = (local.x / view.x + 0.5f) * Screen::Width();
    // At size 5 and a screen height of 900, local y 2.5 gives (2.5 / 10 + 0.5) * 900 = 675.
    float sy = (local.y / view.y + 0.5f) * Screen::Height();
    return {sx, sy, local.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    Vec2 view = ViewportSize();
    Vec3 local{(screen.x / Screen::Width() - 0.5f) * view.x,
               (screen.y / Screen::Height() - 0.5f) * view.y, screen.z};
    return GetNode()->TransformPoint(local);
}

bool Camera::ScreenToWorldOnPlane(Vec2 screen, const Plane& plane, Vec3& world) const {
    Ray r = ScreenPointToRay(screen);
    float enter = 0;
    if (!plane.Raycast(r, enter)) return false;
    world = r.origin + r.direction * enter;
    return true;
}

Rect Camera::VisibleBounds() const {
    Vec2 half = ViewportSize() * 0.5f;
    Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    // A rolled camera turns the corners, so all four count: at 90 degrees a 16 by 10 view has
    // bounds of 10 by 16.
    for (Vec2 c : {Vec2{-half.x, -half.y}, Vec2{-half.x, half.y}, Vec2{half.x, half.y},
                   Vec2{half.x, -half.y}}) {
        Vec3 w = GetNode()->TransformPoint({c.x, c.y, 0});
        lo = {std::min(lo.x, w.x), std::min(lo.y, w.y)};
        hi = {std::max(hi.x, w.x), std::max(hi.y, w.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    Ray r;
    r.origin = ScreenToWorldPoint({screen.x, screen.y, 0});
    // Unit length makes the plane test's enter a distance in world units.
    r.direction = GetNode()->TransformDirection({0, 0, 1}).Normalized();
    return r;
}

}  // namespace engine
