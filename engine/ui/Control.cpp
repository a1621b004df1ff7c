/*
 * Gives a control its rect and works out on each call whether it can be operated, so a changed
 * flag or group counts from the next query.
 */
#include "engine/ui/Control.h"

#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"

namespace engine {

void Control::Describe(Fields<Control>& f) {
    f.Field("interactable", &Control::interactable_);
}

void Control::OnAttached() {
    if (!GetNode()->GetComponent<UiRect>()) GetNode()->AddComponent<UiRect>();
}

bool Control::IsInteractable() const {
    return interactable_ && IsActiveAndEnabled() && UiGroup::Combined(GetNode()).interactable;
}

UiRect* Control::GetUiRect() const {
    return GetNode()->GetComponent<UiRect>();
}

}  // namespace engine
