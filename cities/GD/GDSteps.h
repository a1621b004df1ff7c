#pragma once

#include <functional>
#include <string>

#include "level/LevelSteps.h"

class ElementContent;

// Small steps Guangdong's tasks and panels share.
namespace gdsteps {

// The souvenir of `slot` was taken on an earlier visit (false without a level).
bool SlotFinished(int slot);
using levelsteps::OpenPanel;
// The try-again pop-up with dynamic text `textId` (or a literal text) for
// `souID` (-1: none), without a failure pop-up before it; with no pop-up the
// give-up runs at once, so the task still ends.
void ShowAgain(int textId, int souID, std::function<void()> retry, std::function<void()> giveUp);
void ShowAgain(const std::string& text, int souID, std::function<void()> retry,
               std::function<void()> giveUp);
// The tap box of an element that may be absent.
void SetBox(ElementContent* box, bool on);

}  // namespace gdsteps
