#include "engine/ui/Button.h"

namespace engine {

void Button::OnClick(PointerData& data) {
    (void)data;
    if (IsInteractable()) clicked_.Invoke();
}

}  // namespace engine
