#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Control.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// An on/off switch: a click flips it. Its check graphic is enabled while on.
// In a group at most one toggle is on (exactly one unless the group allows
// none).
class Toggle : public Control, public ClickHandler {
public:
    static void Describe(Fields<Toggle>& f);

    bool IsOn() const { return on_; }
    void SetIsOn(bool on);  // raises ValueChanged when it changes
    void SetIsOnWithoutNotify(bool on);
    UiEvent<bool>& ValueChanged() { return changed_; }

    Graphic* CheckGraphic() const { return check_.Get(); }
    void SetCheckGraphic(Graphic* g);
    ToggleGroup* Group() const { return group_.Get(); }
    void SetGroup(ToggleGroup* g);

    void OnClick(PointerData& data) override;
    // Joins the group and shows the check of a toggle read from a file,
    // whose references resolve after its fields.
    void OnCreate() override;
    void OnDestroy() override;

private:
    friend class ToggleGroup;
    void Apply(bool on, bool notify);
    void TurnOffForGroup();

    bool on_ = false;
    Handle<Graphic> check_;
    Handle<ToggleGroup> group_;
    UiEvent<bool> changed_;
};

}  // namespace engine
