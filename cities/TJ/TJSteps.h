#pragma once

#include <vector>

#include "engine/core/Object.h"

class ElementContent;

// Small steps Tianjin's tasks share.
namespace tjsteps {

// The souvenir of `slot` was taken on an earlier visit (false without a level).
bool SlotFinished(int slot);
// Every listed tap box on or off.
void SetBoxes(const std::vector<engine::Handle<ElementContent>>& boxes, bool on);
// The tap box of one element, when it is there.
void SetBox(ElementContent* box, bool on);

}  // namespace tjsteps
