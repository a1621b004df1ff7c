#include "engine/ui/Button.h"

namespace engine {

void Button::Describe(Fields<Button>& f) {
    f.Base<Control>();
    f.Field("onClick", &Button::onClick_);
}

void Button::OnClick(PointerData& data) {
    (void)data;
    if (!IsInteractable()) return;
    // A wired call may destroy the button; its listeners then stay quiet.
    Handle<Button> self(this);
    onClick_.Invoke();
    if (self) clicked_.Invoke();
}

}  // namespace engine
