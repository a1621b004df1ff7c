/*
 * Gathers guarded helpers for sound, boxes and panels, which do nothing when their object is
 * absent. ReportWin is the one with a delayed part: its callback closes the panel and completes
 * the task.
 */
#include "cities/SD/SDSteps.h"

#include "engine/core/Guard.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "foundation/audio/AudioSourceManager.h"
#include "level/LevelSceneMananger.h"
#include "level/minigames/BaseGamePanel.h"
#include "level/minigames/PanelSteps.h"
#include "level/tasks/AT_TaskBase.h"

namespace sdsteps {

void PlayClick() {
    if (AudioSourceManager* audio = AudioSourceManager::Instance())
        audio->PlayAudioFindAchievementItemClick();
}

void SetBox(engine::BoxCollider2D* box, bool on) {
    if (box) box->SetEnabled(on);
}

void ReportWin(BaseGamePanel& panel, AT_TaskBase* task) {
    // The task is held by handle because it may go while the pop-up is open; without a task the
    // slot is -1.
    engine::Handle<AT_TaskBase> taskH(task);
    const int slot = task ? task->achievementID : -1;
    panelsteps::ShowWin(slot, engine::Guard(&panel, [&panel, taskH] {
                            panel.CloseWindow();
                            if (AT_TaskBase* t = taskH.Get()) t->CompleteTask({0, 0, 0});
                        }));
}

void CloseIfOpen(BaseGamePanel* panel) {
    if (panel && panel->IsOpen()) panel->CloseWindow();
}

}  // namespace sdsteps
