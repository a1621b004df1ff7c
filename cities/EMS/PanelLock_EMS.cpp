#include "cities/EMS/PanelLock_EMS.h"

#include "level/minigames/BaseGamePanel.h"
#include "level/tasks/AT_IssueTask.h"

namespace emspanel {

void CompleteLocked(AT_IssueTask& task, engine::Vec3 position, BaseGamePanel* panel) {
    const bool wasOver = task.IsTaskOver();
    task.AT_IssueTask::CompleteTask(position);
    if (!wasOver && panel) panel->SetCloseLocked(true);
}

void GotUnlocked(AT_IssueTask& task, BaseGamePanel* panel) {
    task.AT_IssueTask::TaskGot();
    // Unlocked even when a full bar refused the souvenir: it waits with the
    // giver, and a locked panel would keep the player from freeing a slot.
    if (panel) panel->SetCloseLocked(false);
}

}  // namespace emspanel
