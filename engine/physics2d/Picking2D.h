#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Camera.h"

namespace engine {

class Collider2D;

struct PickHit2D {
    Collider2D* collider = nullptr;
    Vec2 point;            // the world point tested
    int layerRank = 0;     // of the sprite renderer on the collider's node, else Default
    int sortingOrder = 0;  // likewise, else 0
    float depth = 0;       // world z of the collider's node
};

// Point queries against the enabled 2D colliders on active nodes. Hits come
// top-most first, as drawn for a camera looking along +z: higher sorting
// layer rank, then higher sorting order, then lower world z (nearer the
// camera); colliders that tie keep the order they were enabled in.
class Picking2D {
public:
    static std::vector<PickHit2D> HitsAt(Vec2 world);
    // The top-most collider under a world point, or nullptr.
    static Collider2D* TopAt(Vec2 world);
    // Under a screen point (pixels from the bottom-left) as the camera sees it.
    static Collider2D* TopAtScreen(const Camera& camera, Vec2 screen);
    // Where the ray meets the world XY plane (z 0); nullptr when it runs
    // parallel to the plane or away from it. For an orthographic camera
    // looking along +z this is the point under the ray's origin.
    static Collider2D* TopOnRay(const Ray& ray);
};

}  // namespace engine
