/*
 * Counts one find for a giver task and shows it; a missing sound manager, bar or bubble is skipped
 * without losing the count.
 */
#include "cities/BJ/BJStreetsSteps.h"

#include "engine/core/Node.h"
#include "foundation/audio/AudioSourceManager.h"
#include "level/LevelSceneMananger.h"
#include "level/bar/PassCollectBox.h"
#include "level/chat/ATTriggerChatModel.h"
#include "level/tasks/AT_IssueTask.h"

namespace bjstreets {

void CountFind(AT_IssueTask& task) {
    if (AudioSourceManager* audio = AudioSourceManager::Instance())
        audio->PlayAudioFindAchievementItemClick();
    // Comes before the bar and the bubble, since both fetch their count text from the task
    // afterwards.
    task.AddTaskInfo();
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    if (PassCollectBox* bar = level ? level->CollectBox() : nullptr)
        bar->ClickATTask(&task, task.GetTaskCountInfo(false));
    if (ATTriggerChatModel* bubble = task.chatModel.Get())
        bubble->FlashChatStr(task.triggerChatStr, task.GetChatStr(), true);
}

}  // namespace bjstreets
