#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {

class Toggle;

// Keeps at most one of its toggles on.
class ToggleGroup final : public Behaviour {
public:
    static void Describe(Fields<ToggleGroup>& f);

    // On: clicking the toggle that is on turns it off, leaving none on.
    bool AllowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool on) { allowSwitchOff_ = on; }
    Toggle* ActiveToggle() const;  // the one that is on, or none
    std::vector<Toggle*> Toggles() const;

private:
    friend class Toggle;
    void Add(Toggle* t);
    void Remove(Toggle* t);
    void TurnedOn(Toggle* t);  // turns the others off

    bool allowSwitchOff_ = false;
    std::vector<Handle<Toggle>> toggles_;
};

}  // namespace engine
