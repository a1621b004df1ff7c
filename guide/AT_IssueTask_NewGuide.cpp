/*
 * Carries a tutorial task from the giver's tap to its reward. TriggerGameFrom clicks the giver and
 * remembers the panel; CompleteTask ends the task and starts a guide nav, whose callback runs
 * TaskGot to pay, set the guide flag and close the remembered panel. isTaskGet keeps the reward
 * from being paid twice.
 */
#include "guide/AT_IssueTask_NewGuide.h"

#include "data/DataManager.h"
#include "engine/core/Guard.h"
#include "guide/LevelMananger_NewGuide.h"
#include "guide/NewGuideMgr.h"
#include "guide/NewGuideShared.h"
#include "level/chat/ATTriggerChatModel.h"

void AT_IssueTask_NewGuide::Describe(engine::Fields<AT_IssueTask_NewGuide>& f) {
    f.Base<AT_IssueTask>();
    f.Field("getMoney", &AT_IssueTask_NewGuide::getMoney);
}

namespace {

constexpr const char* kSuccessLine = "下次再来帮我把！";

}  // namespace

void AT_IssueTask_NewGuide::BeforeTriggerChat(ATTriggerChatModel& bubble) {
    bubble.chatStrDuringTime = kTriggerChatSeconds;
}

void AT_IssueTask_NewGuide::BeforeReplayChat(ATTriggerChatModel& bubble) {
    if (IsFirst()) bubble.chatStrDuringTime = kFirstTaskReplaySeconds;
}

void AT_IssueTask_NewGuide::TriggerGameFrom(BaseGamePanel* panel) {
    AT_TriggerElement* giver = triggerEle.Get();
    if (::ElementContent* content = giver ? giver->ElementContent() : nullptr)
        content->Click(false);
    // Remembered even when there was no giver to click, because TaskGot closes the panel through
    // this handle.
    tc_comp = panel;
}

void AT_IssueTask_NewGuide::CompleteTask(engine::Vec3 /*position*/) {
    // When the base declines, neither the ending nor the guide below runs.
    if (!BeginTaskOver("完成")) return;
    isTaskEnd = true;
    if (ATTriggerChatModel* bubble = chatModel.Get()) bubble->EndChat(nullptr);
    if (AT_TriggerElement* giver = triggerEle.Get()) giver->TaskEnd(true, kSuccessLine);
    NewGuideMgr* guide = newguide::Guide();
    if (!guide) return;
    const bool first = IsFirst();
    guide->StartGuide(
        first ? newguide::kNavGame0Done : newguide::kNavGame1Done,
        engine::Guard(this, [this, first] {
            TaskGot();
            // In a level of another type the cast gives null and only the hints are skipped; the
            // reward is already taken.
            if (auto* level = dynamic_cast<LevelMananger_NewGuide*>(LevelSceneMananger::Instance()))
                level->HideEntryHints(first);
        }));
}

void AT_IssueTask_NewGuide::TaskGot() {
    if (isTaskGet) return;
    DataManager* data = DataManager::Instance();
    // Paid as it stands: the tutorial's reward has no souvenir ceiling.
    if (data) data->localSaveStruct.PlayerDataAsset.AddGoldCount(getMoney);
    // Set before the remaining steps, so a repeated call returns at the top and pays nothing more.
    isTaskGet = true;
    if (AT_CollectElement* souvenir = finishElement.Get()) {
        souvenir->Hide();
        souvenir->KillTween();
    }
    if (AT_TriggerElement* giver = triggerEle.Get()) giver->TaskFinish();
    if (NewGuideDataAsset* flags = newguide::Flags())
        (IsFirst() ? flags->isCompleteNewGuideBase1 : flags->isCompleteNewGuideBase2) = true;
    // Closed last: the game panels hand over to the level when they close, and the guide flag is
    // set by then.
    if (BaseGamePanel* panel = tc_comp.Get()) panel->CloseWindow();
}
