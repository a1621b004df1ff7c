#pragma once

#include <string>

class ElementContent;
class IElmement;

namespace engine {
class Node;
}

// Small steps the river's tasks share.
namespace fhgzriver {

// The souvenir flag of `slot` from an earlier visit (false without a level).
bool SlotFinished(int slot);
// Dynamic text `id`, or `fallback` when the text table has none.
std::string TextOr(int id, const std::string& fallback);
// The tap box of an element's or a content's click area on or off (null: nothing).
void SetBox(IElmement* element, bool on);
void SetBox(::ElementContent* content, bool on);
// Shows or hides `node` (null: nothing).
void SetShown(engine::Node* node, bool shown);

}  // namespace fhgzriver
