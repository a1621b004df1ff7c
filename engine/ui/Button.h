#pragma once

#include <functional>

#include "engine/ui/Control.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// Raises Clicked on a click while interactable.
class Button : public Control, public ClickHandler {
public:
    static void Describe(Fields<Button>& f) { f.Base<Control>(); }

    UiEvent<>& Clicked() { return clicked_; }
    // Removes the run-time click listeners and adds this one.
    void ReplaceClickListeners(std::function<void()> fn) { clicked_.Replace(std::move(fn)); }

    void OnClick(PointerData& data) override;

private:
    UiEvent<> clicked_;
};

}  // namespace engine
