#pragma once

#include <functional>
#include <string>

#include "level/LevelSteps.h"

class ChatElement;
class ElementContent;

// Steps the Hukou waterfall's tasks and panels share.
namespace hkpbsteps {

using levelsteps::OpenPanel;
// A game lost the city's way: the failure pop-up with reason text
// `reasonText` (no bar slot), then the try-again pop-up with `againText`.
void Lose(int reasonText, int againText, std::function<void()> retry, std::function<void()> giveUp);
// A pooled plain bubble of style 1 with `line` at `speaker`'s chat anchor,
// on its own side, for 2 s; on the top chat layer with `top`.
void Say(ChatElement* speaker, const std::string& line, bool top);
// A scene element's tap box on or off (nothing without it).
void SetBox(ElementContent* content, bool on);

}  // namespace hkpbsteps
