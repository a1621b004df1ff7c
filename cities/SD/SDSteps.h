#pragma once

#include "level/LevelSteps.h"

namespace engine {
class BoxCollider2D;
}
class AT_TaskBase;
class BaseGamePanel;

// Small steps Shandong's tasks and panels share.
namespace sdsteps {

// The click sound of a find ("Audio_FindAchievementItemClick").
void PlayClick();
// The souvenir of `slot` was taken on an earlier visit.
inline bool SlotFinished(int slot) {
    return levelsteps::SouvenirTaken(slot);
}
// A 2D box that may be absent switched on or off.
void SetBox(engine::BoxCollider2D* box, bool on);
// The win report of a panel opened by an issue task: the success pop-up for
// the task's slot, then the panel's closing and the task's completion at the
// zero position (a task that has ended meanwhile takes no completion).
void ReportWin(BaseGamePanel& panel, AT_TaskBase* task);
// The panel closed when it is open.
void CloseIfOpen(BaseGamePanel* panel);

}  // namespace sdsteps
