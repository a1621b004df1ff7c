/*
 * Runs a tapping chain over four statues, with whichever one the player taps first as its starter.
 * ClickTriggerEle asks the collect bar to take the task and, if accepted, calls StartChain, which
 * gives the other three ClickTriggerPlayer as an added tap action. Those taps must follow the ring
 * order kept in nextRightID, and isClickID records the kings found. Once all three are found, the
 * next tap that reaches ClickTriggerEle ends the chat and completes the task.
 */
#include "cities/HRB/AT_Task12_MSHX_HRB.h"

#include <algorithm>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "level/LevelSceneMananger.h"
#include "level/bar/PassCollectBox.h"
#include "level/chat/ATTriggerChatModel.h"
#include "level/tasks/GiverTaskSteps.h"

void AT_Task12_MSHX_HRB::Describe(engine::Fields<AT_Task12_MSHX_HRB>& f) {
    f.Base<AT_IssueTask>();
    f.Field("triggers", &AT_Task12_MSHX_HRB::triggers);
}

using engine::Log;

// Gives null for an index outside the list, including the -1 that triggerID holds before a first
// start, so callers test the result and not the index.
AT_TriggerElement* AT_Task12_MSHX_HRB::King(int i) const {
    return i >= 0 && i < static_cast<int>(triggers.size()) ? triggers[i].Get() : nullptr;
}

void AT_Task12_MSHX_HRB::OnCreate() {
    if (AT_CollectElement* souvenir = finishElement.Get()) {
        souvenir->Hide();
        if (::ElementContent* content = souvenir->ElementContent())
            content->SetL_ClickAction(engine::Action::Bind(this, &AT_Task12_MSHX_HRB::TaskGot));
        // Only the depth changes; -5 keeps the souvenir apart from the kings, which InitTriggers
        // puts at -2.
        engine::Vec3 p = souvenir->GetNode()->LocalPosition();
        souvenir->GetNode()->SetLocalPosition({p.x, p.y, -5});
    } else {
        Log::Error("任务没有配置纪念品 成就ID:" + std::to_string(achievementID));
    }
    if (static_cast<int>(triggers.size()) != kKingCount)
        Log::Error("AT_Task12_MSHX_HRB: 天王应为4个，实际" + std::to_string(triggers.size()));
    InitTriggers();
}

void AT_Task12_MSHX_HRB::InitTriggers() {
    for (int i = 0; i < static_cast<int>(triggers.size()); ++i) {
        AT_TriggerElement* king = King(i);
        if (!king) continue;
        king->Init_Chat(false, "");
        engine::Vec3 p = king->GetNode()->LocalPosition();
        king->GetNode()->SetLocalPosition({p.x, p.y, -2});
    }
}

void AT_Task12_MSHX_HRB::InitTask() {
    isTaskOver_ = false;
    if (AT_CollectElement* souvenir = finishElement.Get()) souvenir->isInit = true;
    setCount = kKingCount;
    // Every king is armed as a possible giver. The index is captured by value, so each tap reports
    // its own king.
    for (int i = 0; i < static_cast<int>(triggers.size()); ++i) {
        AT_TriggerElement* king = King(i);
        if (!king) continue;
        king->InitTriggerState(finishElement.Get(), this, false);
        if (::ElementContent* content = king->ElementContent()) {
            content->SetBoxState(true);
            content->SetL_ClickAction(
                engine::Action::From(engine::Guard(this, [this, i] { ClickTriggerEle(i); })));
        }
    }
}

// LoadTexts takes a vector, so the fixed array is copied out and back. It must not lengthen the
// vector, since the copy back writes into exactly four entries.
void AT_Task12_MSHX_HRB::LoadChats() {
    std::vector<std::string> lines(tianWangChats.begin(), tianWangChats.end());
    givertask::LoadTexts(lines, kFirstLineText);
    std::copy(lines.begin(), lines.end(), tianWangChats.begin());
}

void AT_Task12_MSHX_HRB::ClickTriggerEle(int id) {
    AT_TriggerElement* king = King(id);
    if (!king) return;
    if (!isTaskTrigger) {
        // The tapped king is the giver from here on: a refusal shows at it.
        triggerEle = king;
        LevelSceneMananger* level = LevelSceneMananger::Instance();
        PassCollectBox* bar = level ? level->CollectBox() : nullptr;
        // A missing level or bar counts as a refusal. triggerEle stays set until FailToCLick has
        // run and is then cleared, so the next tap can make another king the giver.
        if (!bar || !bar->ClickATTask(this, GetTaskCountInfo(false))) {
            FailToCLick();
            triggerEle = nullptr;
            return;
        }
        StartChain(id);
        return;
    }
    if (isOver) return;
    ATTriggerChatModel* bubble = chatModel.Get();
    if (isCanClickEnd) {
        // Set before the chat ends, so that another tap while the bubble closes can't run EndChain
        // a second time.
        isOver = true;
        if (bubble)
            bubble->EndChat(engine::Guard(this, [this] { EndChain(); }));
        else
            EndChain();
        return;
    }
    // The chain is still unfinished, so the tap only shows the bubble's line again; isChatAni
    // stays true until the bubble calls back.
    if (!bubble) return;
    isChatAni = true;
    bubble->ReShowChat(engine::Guard(this, [this] { isChatAni = false; }));
}

void AT_Task12_MSHX_HRB::StartChain(int id) {
    // The lines must be loaded before they are handed to the kings and the bubble below.
    LoadChats();
    isChatAni = true;
    TriggerTask();
    triggerID = id;
    AT_TriggerElement* starter = King(id);
    // Not tested for null here: ClickTriggerEle has already returned if this king is missing.
    starter->TriggerGame();
    // Starting at king 2, the expected taps are 3, 0 and 1, as GetNextID wraps from 3 to 0.
    nextRightID = GetNextID(id);
    // The starter is skipped because its line goes into the giver bubble; the others get their
    // lines directly and join the chain.
    for (int i = 0; i < static_cast<int>(triggers.size()); ++i) {
        AT_TriggerElement* king = King(i);
        if (!king || i == id) continue;
        king->Init_Chat(1, true, tianWangChats[i]);
        if (::ElementContent* content = king->ElementContent())
            content->AddL_ClickAction(
                engine::Action::From(engine::Guard(this, [this, i] { ClickTriggerPlayer(i); })));
    }
    // With no bubble there is no callback to clear isChatAni, so the else branch clears it at
    // once.
    ATTriggerChatModel* bubble = givertask::TakeGiverBubble(*this, false);
    if (bubble)
        bubble->ShowChat(givertask::ChatAnchor(starter), tianWangChats[id], GetChatStr(),
                         engine::Guard(this, [this] { isChatAni = false; }), true, ChatOffset::mid);
    else
        isChatAni = false;
    InitATItem();
}

void AT_Task12_MSHX_HRB::EndChain() {
    // Makes the starter the last entry: a round begun at king 2 ends as 3, 0, 1, 2.
    isClickID.push_back(triggerID);
    std::vector<std::string> line{endChat};
    givertask::LoadTexts(line, kEndLineText);
    auto complete = engine::Guard(this, [this] { CompleteTask({0, 0, 0}); });
    ATTriggerChatModel* bubble = chatModel.Get();
    // There is no closing line to wait for without a bubble, so the task completes immediately.
    if (!bubble) {
        complete();
        return;
    }
    bubble->FlashChatStr(line[0], "", true);
    bubble->ReShowChat(complete);
}

void AT_Task12_MSHX_HRB::ClickTriggerPlayer(int clickID) {
    // This test must come before the comparison with nextRightID: a king already found no longer
    // matches it, and a repeated tap would fail the task.
    if (std::find(isClickID.begin(), isClickID.end(), clickID) != isClickID.end()) {
        Log::Info("继续");
        return;
    }
    if (isTaskEnd) return;
    if (clickID != nextRightID) {
        TaskManualFail();
        return;
    }
    // Starting at king 1, the taps 2, 3 and 0 fill three entries and bring nextRightID back to 1;
    // the third entry unlocks the ending.
    isClickID.push_back(clickID);
    nextRightID = GetNextID(nextRightID);
    if (isClickID.size() == kKingCount - 1) isCanClickEnd = true;
}

void AT_Task12_MSHX_HRB::CompleteTask(engine::Vec3 /*position*/) {
    // Both endings ask BeginTaskOver first, and a false result leaves the bar, the bubble and the
    // kings untouched.
    if (!BeginTaskOver("完成")) return;
    isTaskEnd = true;
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    if (PassCollectBox* bar = level ? level->CollectBox() : nullptr) bar->FinishTask(achievementID);
    if (ATTriggerChatModel* bubble = chatModel.Get()) bubble->EndChat(nullptr);
    if (AT_TriggerElement* starter = King(triggerID)) starter->TaskEnd(true, "下次再来帮我把！");
}

void AT_Task12_MSHX_HRB::CloseTask() {
    if (!BeginTaskOver("关闭")) return;
    isTaskEnd = true;
    if (AT_TriggerElement* starter = King(triggerID)) starter->TaskEnd(false, taskFailChatStr);
    // After a failure the kings are reset right away; after a success that waits until TaskGot.
    InitTriggers();
}

void AT_Task12_MSHX_HRB::TaskGot() {
    AT_IssueTask::TaskGot();
    InitTriggers();
}

QV_COMPONENT(AT_Task12_MSHX_HRB);
