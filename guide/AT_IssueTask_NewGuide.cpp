#include "guide/AT_IssueTask_NewGuide.h"

#include "data/DataManager.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "guide/LevelMananger_NewGuide.h"
#include "guide/NewGuideMgr.h"
#include "guide/TutorialGuide.h"
#include "level/chat/ATTriggerChatModel.h"

namespace {

constexpr const char* kSuccessLine = "下次再来帮我把！";

}  // namespace

engine::Vec3 AT_IssueTask_NewGuide::GiverChatPos() const {
    AT_TriggerElement* giver = triggerEle.Get();
    if (!giver) return {};
    engine::Node* anchor = giver->ChatPos();
    return anchor ? anchor->Position() : giver->GetNode()->Position();
}

void AT_IssueTask_NewGuide::ClickTriggerEle() {
    if (isChatAni) return;
    isChatAni = true;
    auto unlock = engine::Guard(this, [this] { isChatAni = false; });
    AT_TriggerElement* giver = triggerEle.Get();
    if (isTaskTrigger) {
        ATTriggerChatModel* bubble = chatModel.Get();
        if (!bubble || !giver) {
            isChatAni = false;
            return;
        }
        // The first task replays briskly; the second keeps its first pace.
        if (IsFirst()) bubble->chatStrDuringTime = kFirstTaskReplaySeconds;
        bubble->ReShowChat(GiverChatPos(), unlock);
        return;
    }
    TriggerTask();
    if (giver) giver->TriggerGame();
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    ATTriggerChatModel* bubble =
        level && giver ? level->GetIssueTaskChat(giver->isTopElement) : nullptr;
    chatModel = bubble;
    if (bubble) {
        bubble->chatStrDuringTime = kTriggerChatSeconds;
        bubble->ShowChat(GiverChatPos(), triggerChatStr, GetChatStr(), unlock, true, chatOffset);
    } else {
        engine::Log::Error("未找到任务气泡 成就ID:" + std::to_string(achievementID));
        isChatAni = false;
    }
    InitATItem();
}

void AT_IssueTask_NewGuide::TriggerGameFrom(BaseGamePanel* panel) {
    AT_TriggerElement* giver = triggerEle.Get();
    if (::ElementContent* content = giver ? giver->ElementContent() : nullptr)
        content->Click(false);
    tc_comp = panel;
}

void AT_IssueTask_NewGuide::CompleteTask(engine::Vec3 /*position*/) {
    if (!BeginTaskOver("完成")) return;
    isTaskEnd = true;
    if (ATTriggerChatModel* bubble = chatModel.Get()) bubble->EndChat(nullptr);
    if (AT_TriggerElement* giver = triggerEle.Get()) giver->TaskEnd(true, kSuccessLine);
    NewGuideMgr* guide = tutorial::Guide();
    if (!guide) return;
    const bool first = IsFirst();
    guide->StartGuide(
        first ? tutorial::kNavGame0Done : tutorial::kNavGame1Done,
        engine::Guard(this, [this, first] {
            TaskGot();
            if (auto* level = dynamic_cast<LevelMananger_NewGuide*>(LevelSceneMananger::Instance()))
                level->HideEntryHints(first);
        }));
}

void AT_IssueTask_NewGuide::TaskGot() {
    if (isTaskGet) return;
    DataManager* data = DataManager::Instance();
    // Paid as it stands: the tutorial's reward has no souvenir ceiling.
    if (data) data->localSaveStruct.PlayerDataAsset.AddGoldCount(getMoney);
    isTaskGet = true;
    if (AT_CollectElement* souvenir = finishElement.Get()) {
        souvenir->Hide();
        souvenir->KillTween();
    }
    if (AT_TriggerElement* giver = triggerEle.Get()) giver->TaskFinish();
    if (NewGuideDataAsset* flags = tutorial::Flags())
        (IsFirst() ? flags->isCompleteNewGuideBase1 : flags->isCompleteNewGuideBase2) = true;
    if (BaseGamePanel* panel = tc_comp.Get()) panel->CloseWindow();
}
