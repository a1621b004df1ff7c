/*
 * Fits the node's UiRect to the size its content asks for. An enabled fitter is registered with
 * UiSystem, and Apply reads the first usable LayoutSource among the node's components.
 */
#include "engine/ui/SizeFitter.h"

#include "engine/ui/LayoutSource.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void SizeFitter::Describe(Fields<SizeFitter>& f) {
    f.Field("fitWidth", &SizeFitter::fitWidth_);
    f.Field("fitHeight", &SizeFitter::fitHeight_);
}

void SizeFitter::OnAttached() {
    if (!GetNode()->GetComponent<UiRect>()) GetNode()->AddComponent<UiRect>();
}

void SizeFitter::OnEnable() {
    if (Engine* e = Engine::Current()) e->Service<UiSystem>().AddFitter(this);
}

void SizeFitter::OnDisable() {
    // Looks the service up without requiring it, as the engine or its UiSystem may be absent when
    // the fitter is disabled.
    if (Engine* e = Engine::Current())
        if (UiSystem* ui = e->FindService<UiSystem>()) ui->RemoveFitter(this);
}

void SizeFitter::Apply() {
    UiRect* rect = GetNode()->GetComponent<UiRect>();
    if (!rect) return;
    const LayoutSource* source = nullptr;
    for (auto& c : GetNode()->Components()) {
        auto* s = dynamic_cast<const LayoutSource*>(c.get());
        auto* b = dynamic_cast<const Behaviour*>(c.get());
        // Disabled behaviours are passed over; a source that is no Behaviour has no such switch
        // and counts.
        if (s && (!b || b->Enabled())) {
            source = s;
            break;
        }
    }
    if (!source) return;
    if (fitWidth_) {
        float w = source->PreferredSize().x;
        if (rect->Size().x != w) rect->SetSize(UiRect::Axis::Horizontal, w);
    }
    if (fitHeight_) {
        // Asked again, since the width set above can change the preferred height.
        float h = source->PreferredSize().y;
        if (rect->Size().y != h) rect->SetSize(UiRect::Axis::Vertical, h);
    }
}

}  // namespace engine
