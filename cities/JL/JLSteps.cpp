/*
 * Stateless helpers that act on the nodes and images the caller passes in. Empty handles and null
 * pointers are skipped. Both animations kill the node's running tweens first, so a second call in
 * mid-animation starts from the current state instead of competing with the earlier tween.
 */
#include "cities/JL/JLSteps.h"

#include "engine/core/Guard.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace tw = engine::tween;

namespace jlsteps {

namespace {
constexpr float kBubbleSeconds = 0.3f;
}  // namespace

void SetHitTest(const Images& images, bool on) {
    for (const auto& h : images)
        if (engine::Image* img = h.Get()) img->SetRaycastTarget(on);
}

void PressAnimation(engine::Image* button) {
    if (!button) return;
    engine::Node* n = button->GetNode();
    tw::KillTweens(n);
    tw::NewSequence().Append(tw::ScaleTo(n, 0.7f, 0.2f)).Append(tw::ScaleTo(n, 1, 0.1f));
}

void ScaleBubble(engine::Node* bubble, float scale) {
    if (!bubble) return;
    tw::KillTweens(bubble);
    tw::ScaleTo(bubble, scale, kBubbleSeconds);
    tw::LocalMoveY(bubble, 0, kBubbleSeconds);
}

}  // namespace jlsteps
