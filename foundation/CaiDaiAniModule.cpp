/*
 * Starts a linear move and a linear fade together on start, using the image looked up on creation.
 */
#include "foundation/CaiDaiAniModule.h"

#include "engine/content/ComponentTypes.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/ValueTween.h"

void CaiDaiAniModule::OnCreate() {
    image = GetComponent<engine::Image>();
}

void CaiDaiAniModule::OnStart() {
    engine::Node* n = GetNode();
    engine::Vec3 p = n->LocalPosition();
    // An offset of (40, -10) ends at (120, -30), and z always goes to 0.
    engine::tween::LocalMoveTo(n, {p.x * kSpread, p.y * kSpread, 0}, kTime)
        .SetEase(engine::Ease::Linear);
    if (engine::Image* img = image.Get()) {
        engine::tween::To(
            img, [](engine::Image& i) { return i.Alpha(); },
            [](engine::Image& i, float a) { i.SetAlpha(a); }, 0.0f, kTime)
            .SetEase(engine::Ease::Linear);
    }
}

QV_COMPONENT(CaiDaiAniModule);
