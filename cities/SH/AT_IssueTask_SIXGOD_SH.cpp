/*
 * Runs a talk of alternating lines: an even `index` is her complaint, an odd one his request.
 * ClickTriggerEle starts the task on the first tap and moves the talk on through ShowDialog, where
 * a request calls SetElementState to unlock its item. ClickAchieveItem counts the item found and
 * calls ShowDialog itself, so the next complaint follows without a tap. `index` walks the lines,
 * `atelementIndex` the items, and `getProp` marks a request still waiting for its item.
 */
#include "cities/SH/AT_IssueTask_SIXGOD_SH.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "foundation/audio/AudioSourceManager.h"
#include "level/LevelSceneMananger.h"
#include "level/NodeSteps.h"
#include "level/bar/PassCollectBox.h"
#include "level/chat/ATTriggerChatModel.h"
#include "level/minigames/PanelLoseFlow.h"
#include "level/tasks/GiverTaskSteps.h"

void AT_IssueTask_SIXGOD_SH::Describe(engine::Fields<AT_IssueTask_SIXGOD_SH>& f) {
    f.Base<AT_IssueTask>();
    f.Field("chatpos2", &AT_IssueTask_SIXGOD_SH::chatpos2);
}

void AT_IssueTask_SIXGOD_SH::InitTask() {
    AT_IssueTask::InitTask();
    // Set after the base call, so this target stands whatever the base put there.
    setCount = kRequests;
}

void AT_IssueTask_SIXGOD_SH::ClickTriggerEle() {
    if (isChatAni) return;
    isChatAni = true;
    if (!isTaskTrigger) {
        if (!ClaimTriggerSlot()) return;
        TriggerTask();
        if (AT_TriggerElement* giver = triggerEle.Get()) giver->TriggerGame();
        chatModel = givertask::TakeGiverBubble(*this, false);
    }
    ShowDialog();
}

void AT_IssueTask_SIXGOD_SH::ShowDialog() {
    // Once the third item is found, `index` goes from 5 to 6, the number of lines, and the talk
    // ends here.
    if (atelementIndex >= static_cast<int>(ATelements.size()) ||
        index >= static_cast<int>(dialogs.size()))
        return;
    ATTriggerChatModel* bubble = chatModel.Get();
    if (bubble) bubble->chatStrDuringTime = kHold;
    engine::Vec3 at;
    if (index % 2 == 0) {
        engine::Node* her = chatpos2.Get();
        at = her ? her->Position() : givertask::ChatAnchor(triggerEle.Get());
    } else {
        // The request stands until its item is found; taps wait meanwhile.
        if (getProp) return;
        SetElementState();
        getProp = true;
        at = givertask::ChatAnchor(triggerEle.Get());
    }
    const std::string line = dialogs[static_cast<size_t>(index)];
    engine::Log::Info(line + "：" + std::to_string(index));
    // Only a complaint moves on by itself. A request keeps its odd index until ClickAchieveItem
    // raises it.
    if (index % 2 == 0) ++index;
    if (bubble) bubble->ShowChat(at, line, GetChatStr(), {}, true, chatOffset);
    isChatAni = false;
}

void AT_IssueTask_SIXGOD_SH::Unlock(int i, bool hint) {
    AT_TaskItem* item = ItemAt(i);
    if (!item) return;
    if (hint) {
        item->isShowTipsEffect = true;
        if (LevelSceneMananger* level = LevelSceneMananger::Instance())
            level->OpenFindEffect(achievementID);
    }
    nodesteps::SetLocalZ(item->GetNode(), -4);
    item->InitControlAndID(this);
    if (::ElementContent* c = item->ElementContent()) c->SetBoxState(true);
    BindItemClick(i);
}

void AT_IssueTask_SIXGOD_SH::SetElementState() {
    engine::Log::Info("解锁" + std::to_string(atelementIndex));
    Unlock(atelementIndex, true);
    ++atelementIndex;
    // `atelementIndex` already points past the item just unlocked. With four elements the third
    // request raises it to 3, which is size - 1, so item 3, the decoy, is unlocked too, without
    // the hint effect.
    if (atelementIndex >= static_cast<int>(ATelements.size()) - 1) Unlock(atelementIndex, false);
}

void AT_IssueTask_SIXGOD_SH::ClickAchieveItem(int i) {
    AT_TaskItem* item = ItemAt(i);
    if (!item || IsTaskOver()) return;
    if (AudioSourceManager* audio = AudioSourceManager::Instance())
        audio->PlayAudioFindAchievementItemClick();
    getProp = false;
    if (::ElementContent* c = item->ElementContent()) c->SetBoxState(false);
    // A requested item has index `atelementIndex` - 1 by now, so equality means the decoy: with
    // four elements, item 3 while `atelementIndex` is 3.
    if (i == atelementIndex) {
        ShowPanelFail(kFailText, achievementID, engine::Guard(this, [this] { TaskManualFail(); }));
        // All colliders go off so that no other item can be taken once the failure has begun.
        for (int k = 0; k < static_cast<int>(ATelements.size()); ++k)
            if (AT_TaskItem* other = ItemAt(k))
                if (::ElementContent* c = other->ElementContent()) c->SetBoxState(false);
        item->TaskMoveUp({0, 0, 0}, false, nullptr);
        if (isEleShowEffect) item->ShowEffect();
        if (ATTriggerChatModel* bubble = chatModel.Get()) bubble->EndChat(nullptr);
        return;
    }
    AddTaskInfo();
    if (PassCollectBox* bar = LevelSceneMananger::CurrentCollectBox())
        bar->ClickATTask(this, GetTaskCountInfo(false));
    if (ATTriggerChatModel* bubble = chatModel.Get())
        bubble->FlashChatStr(triggerChatStr, GetChatStr(), true);
    item->TaskMoveUp({0, 0, 0}, false, nullptr);
    if (isEleShowEffect) item->ShowEffect();
    // The zero test keeps an unset target from counting as reached.
    if (nowCount == setCount && setCount != 0) {
        CompleteTask(givertask::ChatAnchor(item));
        for (int k = 0; k < static_cast<int>(ATelements.size()); ++k)
            if (AT_TaskItem* other = ItemAt(k))
                if (::ElementContent* c = other->ElementContent()) c->SetClickState(false);
    }
    ++index;
    ShowDialog();
}

QV_COMPONENT(AT_IssueTask_SIXGOD_SH);
