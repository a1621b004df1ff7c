/*
 * Turns a node into the screen point at its centre, trying a UI rect first, then a collider, then
 * a sprite.
 */
#include "engine/script/ScreenLocator.h"

#include "engine/physics2d/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiGeometry.h"
#include "engine/ui/UiRect.h"

namespace engine {

std::optional<Vec2> LocateOnScreen(const Node* node) {
    if (!node) return std::nullopt;
    if (auto* rect = node->GetComponent<UiRect>()) {
        auto c = rect->WorldCorners();
        // Corners 0 and 2 are opposite, so their average is the centre even when the rect is
        // rotated.
        Vec3 mid = (c[0] + c[2]) * 0.5f;
        Canvas* canvas = Canvas::RootOf(node);
        Camera* cam = canvas ? canvas->EventCamera() : nullptr;
        return WorldToScreenPoint(cam, mid);
    }
    Rect bounds;
    if (auto* col = node->GetComponent<Collider2D>()) {
        bounds = col->WorldBounds();
    } else if (auto* sr = node->GetComponent<SpriteRenderer>()) {
        bounds = sr->WorldBounds();
    } else {
        return std::nullopt;
    }
    Camera* cam = Camera::Main();
    // Unlike the UI branch, which may pass a null camera on, this one needs a camera.
    if (!cam) return std::nullopt;
    Vec2 c = bounds.Center();
    return cam->WorldToScreenPoint({c.x, c.y, node->Position().z}).XY();
}

}  // namespace engine
