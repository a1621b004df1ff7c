#pragma once

#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Object.h"

class AT_TaskBase;

// Steps Harbin's tasks, panels and openers share.
namespace hrbsteps {

using Nodes = std::vector<engine::Handle<engine::Node>>;

// The souvenir of `slot` was taken in this city (false without a level).
bool SlotFinished(int slot);
// The toast with dynamic text `textID`.
void ShowToast(int textID);
// Object i of `list` shown or hidden; a missing one logs and is skipped.
void SetShown(const Nodes& list, int i, bool shown);
// A panel's task keeps its souvenir out of reach until the panel shows it:
// the souvenir's tap element is scaled to nothing.
void HideSouvenirTap(AT_TaskBase& task);
// Pops the task's souvenir in (a task or souvenir left unset logs `what`).
void ShowSouvenir(AT_TaskBase* task, const char* what);

}  // namespace hrbsteps
