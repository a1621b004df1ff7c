#pragma once

class ElementContent;
class IElmement;

// Small steps the river's tasks share.
namespace fhgzriver {

// The souvenir flag of `slot` from an earlier visit (false without a level).
bool SlotFinished(int slot);
// The tap box of an element's or a content's click area on or off (null: nothing).
void SetBox(IElmement* element, bool on);
void SetBox(::ElementContent* content, bool on);

}  // namespace fhgzriver
