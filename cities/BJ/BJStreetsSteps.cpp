#include "cities/BJ/BJStreetsSteps.h"

#include "data/CFGMananger.h"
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
    task.AddTaskInfo();
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    if (PassCollectBox* bar = level ? level->CollectBox() : nullptr)
        bar->ClickATTask(&task, task.GetTaskCountInfo(false));
    if (ATTriggerChatModel* bubble = task.chatModel.Get())
        bubble->FlashChatStr(task.triggerChatStr, task.GetChatStr(), true);
}

bool SlotFinished(int slot) {
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    return level && level->BaseIDGetAchieveIsComplete(slot);
}

void SetShown(engine::Node* node, bool shown) {
    if (node) node->SetActive(shown);
}

std::string TextOr(int id, const std::string& fallback) {
    CFGMananger* cfg = CFGMananger::Instance();
    std::string text = cfg ? cfg->GetDynamicText(id).text : std::string();
    return text.empty() ? fallback : text;
}

}  // namespace bjstreets
