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
    if (panel) panel->SetCloseLocked(false);
}

}  // namespace emspanel
