/*
 * Shows the wheel's main node when the task starts and turns each tap on the item into a request
 * to open panel 2, leaving the result to that panel.
 */
#include "cities/YCL/AT_IssueTask_FZZS_YCL.h"

#include "engine/content/ComponentTypes.h"
#include "foundation/audio/AudioSourceManager.h"
#include "level/LevelSceneMananger.h"

void AT_IssueTask_FZZS_YCL::Describe(engine::Fields<AT_IssueTask_FZZS_YCL>& f) {
    f.Base<AT_IssueTask>();
}

void AT_IssueTask_FZZS_YCL::InitTask() {
    AT_IssueTask::InitTask();
    if (AT_TaskItem* wheel = ItemAt(0))
        if (engine::Node* main = wheel->MainObj()) main->SetActive(true);
}

void AT_IssueTask_FZZS_YCL::ClickAchieveItem(int /*clickItemIndex*/) {
    // Sound and panel are independent: a missing audio manager does not stop the panel opening.
    if (AudioSourceManager* audio = AudioSourceManager::Instance())
        audio->PlayAudioFindAchievementItemClick();
    if (LevelSceneMananger* level = LevelSceneMananger::Instance())
        level->Click_OpenGamePanel(kGameID);
}

QV_COMPONENT(AT_IssueTask_FZZS_YCL);
