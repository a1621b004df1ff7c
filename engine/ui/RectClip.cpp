/*
 * Walks from a node up to the root and refuses a screen point as soon as one active clip's rect
 * does not contain it.
 */
#include "engine/ui/RectClip.h"

#include "engine/core/Node.h"
#include "engine/ui/UiGeometry.h"
#include "engine/ui/UiRect.h"

namespace engine {

bool RectClip::Allows(const Node* node, Vec2 screen, const Camera* camera) {
    for (const Node* n = node; n; n = n->Parent()) {
        RectClip* clip = n->GetComponent<RectClip>();
        if (!clip || !clip->IsActiveAndEnabled()) continue;
        UiRect* r = n->GetComponent<UiRect>();
        // A clip without a UiRect beside it limits nothing.
        if (!r) continue;
        Vec3 world;
        Vec2 local;
        if (!ScreenPointToWorldInRect(*r, screen, camera, world)) return false;
        // A failed conversion counts as outside.
        if (!WorldToLocalOnPlane(*n, world, local) || !r->GetRect().Contains(local)) return false;
    }
    return true;
}

}  // namespace engine
