#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"

namespace engine {

class UiRect;

// Base of the widgets a player operates (buttons, toggles, sliders, text
// fields). A control adds a rect to its node when the node has none.
class Control : public Behaviour {
public:
    static void Describe(Fields<Control>& f);

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }
    // Its own flag, active and enabled, and every enclosing group interactable.
    bool IsInteractable() const;
    UiRect* GetUiRect() const;

protected:
    void OnAttached() override;

private:
    bool interactable_ = true;
};

}  // namespace engine
