/*
 * Keeps an on/off state in step with its check graphic and its group. Clicks and both setters go
 * through Apply, while the group switches a toggle off through TurnOffForGroup, which skips
 * Apply's checks.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::Describe(Fields<Toggle>& f) {
    f.Base<Control>();
    f.Field("isOn", &Toggle::on_);
    f.Field("checkGraphic", &Toggle::check_);
    f.Field("group", &Toggle::group_);
}

void Toggle::SetIsOn(bool on) {
    Apply(on, true);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    Apply(on, false);
}

void Toggle::Apply(bool on, bool notify) {
    if (on_ == on) return;
    // In a group that must keep one on, the one on cannot simply go off.
    if (!on && group_ && !group_->AllowSwitchOff() && group_->ActiveToggle() == this) return;
    on_ = on;
    if (Graphic* g = check_.Get()) g->SetEnabled(on_);
    // Turning the others off runs their listeners, which may destroy this toggle; its own event
    // comes last and only if it still exists.
    Handle<Toggle> self(this);
    if (on_ && group_) group_->TurnedOn(this);
    if (notify && self) changed_.Invoke(on_);
}

void Toggle::SetCheckGraphic(Graphic* g) {
    check_ = g;
    if (g) g->SetEnabled(on_);
}

void Toggle::SetGroup(ToggleGroup* g) {
    if (group_.Get() == g) return;
    // Leave the old group first, or it would go on switching this toggle.
    if (ToggleGroup* old = group_.Get()) old->Remove(this);
    group_ = g;
    if (!g) return;
    g->Add(this);
    if (on_) g->TurnedOn(this);
}

void Toggle::OnClick(PointerData& data) {
    (void)data;
    if (!IsInteractable()) return;
    SetIsOn(!on_);
}

void Toggle::OnCreate() {
    if (Graphic* g = check_.Get()) g->SetEnabled(on_);
    if (ToggleGroup* g = group_.Get()) {
        g->Add(this);
        // If several toggles of a group are read as on, each one created turns off those before
        // it, so the last stays on.
        if (on_) g->TurnedOn(this);
    }
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = group_.Get()) g->Remove(this);
}

void Toggle::TurnOffForGroup() {
    on_ = false;  // bypasses the keep-one-on rule: another toggle is on now
    if (Graphic* g = check_.Get()) g->SetEnabled(false);
    changed_.Invoke(false);
}

}  // namespace engine
