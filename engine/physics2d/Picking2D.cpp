/*
 * Collects the colliders under a world point and sorts them top-most first. The screen and ray
 * queries reduce their input to such a point and take the first hit.
 */
#include "engine/physics2d/Picking2D.h"

#include <algorithm>

#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/ColliderWorld2D.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

std::vector<PickHit2D> Picking2D::HitsAt(Vec2 world) {
    std::vector<PickHit2D> hits;
    auto* w = Engine::Get().FindService<ColliderWorld2D>();
    if (!w) return hits;
    for (Collider2D* c : w->Colliders()) {
        if (!c->ContainsPoint(world)) continue;
        PickHit2D h;
        h.collider = c;
        h.point = world;
        // Without a sprite renderer, rank and order keep their zero defaults and the collider is
        // still a hit.
        if (auto* r = c->GetComponent<SpriteRenderer>()) {
            h.layerRank = r->SortingLayerRank();
            h.sortingOrder = r->sortingOrder;
        }
        h.depth = c->GetNode()->Position().z;
        hits.push_back(h);
    }
    // Depth only breaks ties: within one layer, order 5 at z 9 comes before order 2 at z 1.
    std::stable_sort(hits.begin(), hits.end(), [](const PickHit2D& a, const PickHit2D& b) {
        if (a.layerRank != b.layerRank) return a.layerRank > b.layerRank;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
        return a.depth < b.depth;
    });
    return hits;
}

Collider2D* Picking2D::TopAt(Vec2 world) {
    auto hits = HitsAt(world);
    return hits.empty() ? nullptr : hits.front().collider;
}

Collider2D* Picking2D::TopAtScreen(const Camera& camera, Vec2 screen) {
    return TopAt(camera.ScreenToWorldPoint({screen.x, screen.y, 0}).XY());
}

Collider2D* Picking2D::TopOnRay(const Ray& ray) {
    float enter = 0;
    // `enter` scales the direction: from (3, 2, -10) along (0, 0, 1) it is 10, giving the point
    // (3, 2).
    if (!Plane{{0, 0, -1}, 0}.Raycast(ray, enter)) return nullptr;
    return TopAt((ray.origin + ray.direction * enter).XY());
}

}  // namespace engine
