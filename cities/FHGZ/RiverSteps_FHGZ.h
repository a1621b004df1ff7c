#pragma once

#include "level/LevelSteps.h"

class ElementContent;
class IElmement;

// Small steps the river's tasks share.
namespace fhgzriver {

// The souvenir of `slot` was taken on an earlier visit.
inline bool SlotFinished(int slot) {
    return levelsteps::SouvenirTaken(slot);
}
// The tap box of an element's or a content's click area on or off (null: nothing).
void SetBox(IElmement* element, bool on);
void SetBox(::ElementContent* content, bool on);

}  // namespace fhgzriver
