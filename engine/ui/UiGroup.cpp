/*
 * Stores a subtree's fade and input gates, and works out their combined effect by walking from a
 * node up to the root on each call, with nothing cached.
 */
#include "engine/ui/UiGroup.h"

#include "engine/core/Math.h"

namespace engine {

void UiGroup::Describe(Fields<UiGroup>& f) {
    f.Field("alpha", &UiGroup::alpha_);
    f.Field("interactable", &UiGroup::interactable_);
    f.Field("blocksRaycasts", &UiGroup::blocksRaycasts_);
}

void UiGroup::SetAlpha(float a) {
    alpha_ = Clamp01(a);
}

UiGroup::State UiGroup::Combined(const Node* node) {
    State s;
    for (const Node* n = node; n; n = n->Parent()) {
        for (auto& c : n->Components()) {
            auto* g = dynamic_cast<const UiGroup*>(c.get());
            if (!g || !g->Enabled() || g->IsDestroying()) continue;
            // A group at 0.5 inside another at 0.5 gives 0.25.
            s.alpha *= g->alpha_;
            s.interactable = s.interactable && g->interactable_;
            s.blocksRaycasts = s.blocksRaycasts && g->blocksRaycasts_;
        }
    }
    return s;
}

}  // namespace engine
