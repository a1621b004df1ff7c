#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "level/LevelSteps.h"
#include "level/NodeSteps.h"

class ElementContent;

// Steps Anhui's tasks and panels share.
namespace ahsteps {

using levelsteps::OpenPanel;
// The element's only tap action opens panel `gameID`; no element: nothing.
void BindOpener(ElementContent* opener, int gameID);
// Each line replaced by dynamic text firstID + index where that text exists.
template <size_t N>
void LoadLines(std::array<std::string, N>& lines, int firstID) {
    for (size_t i = 0; i < N; ++i)
        lines[i] = nodesteps::TextOr(firstID + static_cast<int>(i), lines[i]);
}
// The souvenir of `slot` was taken (in this or an earlier visit).
bool SlotFinished(int slot);
// Every button of the list takes presses or not (absent ones passed over).
template <class P>
void SetPressable(const std::vector<P>& parts, bool on) {
    for (const P& p : parts)
        if (engine::Button* b = nodesteps::ButtonOf(p)) b->SetInteractable(on);
}

}  // namespace ahsteps
