#pragma once

#include "engine/core/Math.h"

class AT_IssueTask;
class BaseGamePanel;

// Emei's giver tasks whose giver stands in their panel: from the success to
// the first try at taking the souvenir the panel cannot be closed, or the
// reward would be stranded behind it. A full bar that refuses the souvenir
// still unlocks it: the player must be able to leave and free a slot.
namespace emspanel {

// The giver task's own completion, then the lock. A completion the task
// ignores (it has already ended) locks nothing: no souvenir would unlock it.
void CompleteLocked(AT_IssueTask& task, engine::Vec3 position, BaseGamePanel* panel);
// The giver task's own collection, then the panel may close again, whether
// or not the bar took the souvenir.
void GotUnlocked(AT_IssueTask& task, BaseGamePanel* panel);

}  // namespace emspanel
