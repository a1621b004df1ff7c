#pragma once

#include <string_view>

#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/NodeSteps.h"

// Small steps shared by the level's pop-ups.
namespace popup {

// A part left unset in the template is found by its path below `root`.
template <class T>
T* Part(engine::Handle<T>& field, engine::Node* root, std::string_view path) {
    if (!field && root) {
        engine::Node* n = root->Find(path);
        if constexpr (std::is_same_v<T, engine::Node>)
            field = n;
        else if (n)
            field = n->GetComponent<T>();
    }
    return field.Get();
}

// The node steps serve the pop-ups too.
using nodesteps::IsShown;
using nodesteps::SetShown;

// Shows a panel popping from nothing to full size over `seconds` (linear),
// replacing a pop still running on it.
void PopIn(const engine::Handle<engine::Node>& panel, float seconds = 0.2f);

// Pauses or resumes the countdown of the bar slot holding task `souID`;
// -1 concerns no slot.
void PauseSlot(int souID, bool isPause);

}  // namespace popup
