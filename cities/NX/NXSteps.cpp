/*
 * Gathers small steps that wrap level-wide managers, bubbles, persons and nodes. Where a manager,
 * bar, bubble, person or single node is absent, the step does nothing; ShowToast and the list form
 * of SetShown log an error instead.
 */
#include "cities/NX/NXSteps.h"

#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "foundation/PXUtils.h"
#include "foundation/audio/AudioSourceManager.h"
#include "foundation/startup/TipsMgr.h"
#include "level/LevelSceneMananger.h"
#include "level/NodeSteps.h"
#include "level/bar/PassCollectBox.h"
#include "level/chat/ATTriggerChatModel.h"
#include "level/chat/ChatElement.h"
#include "level/tasks/AT_IssueTask.h"

using engine::Log;

namespace nxsteps {

std::string Text(int id, const std::string& fallback) {
    return nodesteps::TextOr(id, fallback, nodesteps::MissingText::Warn);
}

void ShowToast(int id) {
    if (!TipsMgr::Toast(id, true)) Log::Error("宁夏: 没有提示框，提示ID:" + std::to_string(id));
}

void PlayClip(const std::string& name) {
    if (LevelSceneMananger* level = LevelSceneMananger::Instance()) level->PlayLevelAudio(name);
}

void PlayFindSound() {
    if (AudioSourceManager* audio = AudioSourceManager::Instance())
        audio->PlayAudioFindAchievementItemClick();
}

// Reads the line and the count text at the moment of the call, so both must be up to date
// beforehand.
void FlashBubble(AT_IssueTask& task) {
    if (ATTriggerChatModel* bubble = task.chatModel.Get())
        bubble->FlashChatStr(task.triggerChatStr, task.GetChatStr(), true);
}

// Passes false for isAutoAdd, so the bar shows what is already counted; call it after the count
// has been raised.
void ReportCount(AT_TaskBase& task) {
    if (PassCollectBox* bar = LevelSceneMananger::CurrentCollectBox())
        bar->ClickATTask(&task, task.GetTaskCountInfo(false));
}

void LockSpeech(AT_IssueTask& task, float seconds) {
    AT_IssueTask* t = &task;
    // Uses isChatAni, the flag that also marks a bubble's animation; the last callback clears it
    // when the time is up.
    PXUtils::TimeTween(seconds, engine::Guard(t, [t] { t->isChatAni = true; }),
                       engine::Guard(t, [t] { t->isChatAni = false; }))
        .SetTarget(t);
}

void Speak(ChatElement* person, const std::string& line, int colorType) {
    if (!person) return;
    // The line is handed over first, so that ClickChat does not start with the person's earlier
    // one.
    person->Init_Chat(colorType, true, line);
    person->ClickChat();
}

void SetScale(engine::Node* node, float scale) {
    if (node) node->SetLocalScale({scale, scale, scale});
}

void SetShown(const std::vector<engine::Handle<engine::Node>>& list, int i, bool shown,
              const char* owner) {
    if (!nodesteps::SetShown(list, i, shown))
        Log::Error(std::string(owner) + ": 缺少第" + std::to_string(i) + "个对象");
}

}  // namespace nxsteps
