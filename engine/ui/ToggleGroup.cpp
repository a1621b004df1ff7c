/*
 * Tracks its toggles by handle and, when one reports that it went on, switches off the others,
 * each of which raises its own event.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

void ToggleGroup::Describe(Fields<ToggleGroup>& f) {
    f.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff_);
}

void ToggleGroup::Add(Toggle* t) {
    for (auto& h : toggles_)
        if (h.Get() == t) return;
    toggles_.emplace_back(t);
}

void ToggleGroup::Remove(Toggle* t) {
    // Also sweeps out handles whose toggle is gone.
    std::erase_if(toggles_, [t](const Handle<Toggle>& h) { return !h || h.Get() == t; });
}

Toggle* ToggleGroup::ActiveToggle() const {
    for (auto& h : toggles_)
        if (Toggle* t = h.Get(); t && t->IsOn()) return t;
    return nullptr;
}

std::vector<Toggle*> ToggleGroup::Toggles() const {
    std::vector<Toggle*> out;
    for (auto& h : toggles_)
        if (Toggle* t = h.Get()) out.push_back(t);
    return out;
}

void ToggleGroup::TurnedOn(Toggle* on) {
    // Works on a copy, because the listeners run by TurnOffForGroup may add or remove toggles and
    // so change the list.
    std::vector<Handle<Toggle>> others(toggles_.begin(), toggles_.end());
    for (auto& h : others) {
        Toggle* t = h.Get();
        if (!t || t == on || !t->IsOn()) continue;
        t->TurnOffForGroup();
    }
}

}  // namespace engine
