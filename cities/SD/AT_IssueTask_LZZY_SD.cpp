/*
 * Runs a task in which a tap on a teller shows its story at once and counts it after a delay.
 * TriggerTask fills valueStr, InitATItem gives entry i to teller i and adds ClickAchieveItem to
 * its tap, and Count then raises the count and refreshes the bar and the giver's bubble.
 * InitATItem passes on whatever valueStr holds at that moment, so the texts must be loaded first.
 */
#include "cities/SD/AT_IssueTask_LZZY_SD.h"

#include "cities/SD/AT_TaskItem_LZZY_SD.h"
#include "cities/SD/SDSteps.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "foundation/PXUtils.h"
#include "level/LevelSceneMananger.h"
#include "level/bar/PassCollectBox.h"
#include "level/chat/ATTriggerChatModel.h"
#include "level/tasks/GiverTaskSteps.h"

void AT_IssueTask_LZZY_SD::Describe(engine::Fields<AT_IssueTask_LZZY_SD>& f) {
    f.Base<AT_IssueTask>();
    f.Field("valueStr", &AT_IssueTask_LZZY_SD::valueStr);
}

AT_IssueTask_LZZY_SD::AT_IssueTask_LZZY_SD()
    : valueStr{"我知道一个关于画皮的故事", "我知道一个关于地府判官的故事",
               "我知道一个关于穷书生和香獐子的故事", "我知道一个关于牡丹的故事",
               "我知道一个关于狐狸小妖的故事"} {}

void AT_IssueTask_LZZY_SD::TriggerTask() {
    AT_IssueTask::TriggerTask();
    givertask::LoadTexts(valueStr, 2300);
}

void AT_IssueTask_LZZY_SD::InitATItem() {
    AT_IssueTask::InitATItem();
    for (int i = 0; i < static_cast<int>(ATelements.size()); ++i) {
        auto* teller = dynamic_cast<AT_TaskItem_LZZY_SD*>(ItemAt(i));
        if (!teller) continue;
        teller->ChangeClickChatColor(1);
        // A teller past the end of valueStr gets an empty chat instead of a read out of range.
        teller->Init_Chat(true, i < static_cast<int>(valueStr.size()) ? valueStr[i] : "");
        if (::ElementContent* c = teller->ElementContent())
            c->AddL_ClickAction(
                engine::Action::From(engine::Guard(this, [this, i] { ClickAchieveItem(i); })));
    }
}

void AT_IssueTask_LZZY_SD::ClickAchieveItem(int index) {
    AT_TaskItem* teller = ItemAt(index);
    if (!teller) return;
    sdsteps::PlayClick();
    // The box goes off at once, so a second tap during the 3 s wait cannot count the same teller
    // twice.
    if (::ElementContent* c = teller->ElementContent()) c->SetBoxState(false);
    teller->isShowTipsEffect = false;
    PXUtils::TimeTween(kCountSeconds, {}, engine::Guard(this, [this, index] { Count(index); }))
        .SetTarget(this);
}

void AT_IssueTask_LZZY_SD::Count(int index) {
    // A teller heard after the task ended counts for nothing.
    if (IsTaskOver()) return;
    AT_TaskItem* teller = ItemAt(index);
    if (!teller) return;
    AddTaskInfo();
    // Both count texts below are asked for after AddTaskInfo has taken in this teller.
    if (PassCollectBox* bar = LevelSceneMananger::CurrentCollectBox())
        bar->ClickATTask(this, GetTaskCountInfo(false));
    if (ATTriggerChatModel* bubble = chatModel.Get())
        bubble->FlashChatStr(triggerChatStr, GetChatStr(), true);
    teller->TaskMoveUp({0, 0, 0}, false, nullptr);
    if (isEleShowEffect) teller->ShowEffect();
    CompleteWhenAllFound(index);
}

QV_COMPONENT(AT_IssueTask_LZZY_SD);
