#pragma once

#include <functional>

#include "engine/content/FieldKinds.h"
#include "engine/ui/Control.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// Raises Clicked on a click while interactable; the calls a scene file wires
// to "onClick" run first.
class Button : public Control, public ClickHandler {
public:
    static void Describe(Fields<Button>& f);

    UiEvent<>& Clicked() { return clicked_; }
    // Removes the run-time click listeners and adds this one.
    void ReplaceClickListeners(std::function<void()> fn) { clicked_.Replace(std::move(fn)); }

    void OnClick(PointerData& data) override;

private:
    AuthoredCalls onClick_;
    UiEvent<> clicked_;
};

}  // namespace engine
