/*
 * Carries a task from creation to the collected souvenir. InitTask resets the flags and counts and
 * binds the item taps; the first tap the bar accepts triggers the task, and later ones only count.
 * Reaching setCount leads to CompleteTask, while time-out and manual failure lead to CloseTask.
 * Both ends pass through BeginTaskOver, so only the first takes effect until the next InitTask.
 * Collecting is a separate step with its own flag, isTaskGet, because the souvenir outlives the
 * completion.
 */
#include "level/tasks/AT_TaskBase.h"
#include "level/NodeSteps.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "foundation/PXUtils.h"
#include "level/LevelSceneMananger.h"
#include "level/bar/PassCollectBox.h"
#include "platform/StatisticsMgr.h"

void AT_TaskBase::Describe(engine::Fields<AT_TaskBase>& f) {
    using T = AT_TaskBase;
    f.Base<ATTask>();
    f.Field("ATelements", &T::ATelements);
    f.Field("effectObjs", &T::effectObjs);
    f.Field("isHideEleWhenFinish", &T::isHideEleWhenFinish);
    f.Field("isShowFinishCount", &T::isShowFinishCount);
    f.Field("isShowTipsFindEffect", &T::isShowTipsFindEffect);
    f.Field("finishElement", &T::finishElement);
    f.Field("isShowTriggerPos", &T::isShowTriggerPos);
    f.Field("ele_Trigger", &T::ele_Trigger);
    f.Field("isEleShowEffect", &T::isEleShowEffect);
}

using engine::Log;
using engine::Node;
using engine::Vec3;

namespace {

// Without a statistics manager the event is dropped silently; the task's course does not depend on
// it.
void SendEvent(const char* eventID, int absoluteID) {
    if (StatisticsMgr* stats = StatisticsMgr::Instance())
        stats->SetEvent(eventID, std::to_string(absoluteID));
}

}  // namespace

AT_TaskItem* AT_TaskBase::ItemAt(int i) const {
    if (i < 0 || static_cast<size_t>(i) >= ATelements.size()) return nullptr;
    return ATelements[i].Get();
}

// ---- creation and start ------------------------------------------------------------

void AT_TaskBase::OnCreate() {
    if (AT_CollectElement* souvenir = finishElement.Get()) {
        souvenir->Hide();
        if (::ElementContent* content = souvenir->ElementContent())
            content->SetL_ClickAction(engine::Action::Bind(this, &AT_TaskBase::TaskGot));
        nodesteps::SetLocalZ(souvenir->GetNode(), -5);
    } else {
        // Only logged: such a task can still run, and CompleteTask stops after telling the bar.
        Log::Error("任务没有配置纪念品 成就ID:" + std::to_string(achievementID));
    }
    if (isHideEleWhenFinish) ChangeATElementState(false);
}

void AT_TaskBase::InitTask() {
    if (AT_CollectElement* souvenir = finishElement.Get()) souvenir->isInit = true;
    Log::Info("初始化任务:" + std::to_string(achievementID));
    ChangeATElementState(true);
    isTaskEnd = false;
    isTaskOver_ = false;
    isTaskTrigger = false;
    isTaskGet = false;
    nowCount = 0;
    setCount = static_cast<int>(ATelements.size());
    // Last, so that an override of InitATItem finds the flags cleared and the counts already set.
    InitATItem();
}

void AT_TaskBase::InitATItem() {
    for (int i = 0; i < static_cast<int>(ATelements.size()); ++i) TakeFindItem(i);
}

AT_TaskItem* AT_TaskBase::TakeItem(int i) {
    AT_TaskItem* item = ItemAt(i);
    if (!item) return nullptr;
    nodesteps::SetLocalZ(item->GetNode(), -4);
    item->InitControlAndID(this);
    return item;
}

AT_TaskItem* AT_TaskBase::TakeFindItem(int i) {
    AT_TaskItem* item = TakeItem(i);
    if (!item) return nullptr;
    if (::ElementContent* content = item->ElementContent()) content->SetBoxState(true);
    BindItemClick(i);
    return item;
}

void AT_TaskBase::BindItemClick(int i) {
    AT_TaskItem* item = ItemAt(i);
    ::ElementContent* content = item ? item->ElementContent() : nullptr;
    if (!content) return;
    content->SetL_ClickAction(
        engine::Action::From(engine::Guard(this, [this, i] { ClickAchieveItem(i); })));
}

// ---- item taps -----------------------------------------------------------------

void AT_TaskBase::ClickAchieveItem(int clickItemIndex) {
    AT_TaskItem* item = ItemAt(clickItemIndex);
    if (!item) {
        Log::Error("任务物品不存在 成就ID:" + std::to_string(achievementID) +
                   " 物品:" + std::to_string(clickItemIndex));
        return;
    }
    PassCollectBox* bar = LevelSceneMananger::CurrentCollectBox();
    // Shared by both branches below. For the first tap it runs only after the bar has accepted, so
    // a refused tap leaves the item's box and glow as they were.
    auto markFound = [item] {
        if (::ElementContent* content = item->ElementContent()) content->SetBoxState(false);
        item->isShowTipsEffect = false;
    };
    if (isTaskTrigger) {
        markFound();
        // Counted before the text is built, unlike the first tap: with 3 items the first tap
        // passes 0/3 and the second passes 2/3.
        AddTaskInfo();
        if (bar) bar->ClickATTask(this, GetTaskCountInfo(false));
    } else {
        // The count text is taken before the tap counts: the slot shows 0/N.
        if (!bar || !bar->ClickATTask(this, GetTaskCountInfo(false))) {
            FailToCLick();
            return;
        }
        markFound();
        // Sets isTaskTrigger, which sends every later tap down the branch above instead of asking
        // the bar for a slot again.
        TriggerTask();
        AddTaskInfo();
    }
    CompleteWhenAllFound(clickItemIndex);
}

void AT_TaskBase::CompleteWhenAllFound(int i) {
    // The zero check keeps a task without items from completing on 0 == 0. The comparison is
    // exact, so with 3 items the completion comes when nowCount reaches 3.
    if (setCount == 0 || nowCount != setCount) return;
    AT_TaskItem* item = ItemAt(i);
    Vec3 pos;
    if (item) {
        // The chat anchor is preferred; without one the souvenir appears at the item's own node.
        Node* anchor = item->ChatPos();
        pos = anchor ? anchor->Position() : item->GetNode()->Position();
    }
    CompleteTask(pos);
}

void AT_TaskBase::FailToCLick() {
    Log::Info("格子满了暂时无法点击！或者限制个数了无法点击");
}

// ---- the task's course ------------------------------------------------------------

void AT_TaskBase::TriggerTask() {
    Log::Info("任务触发");
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    int levelID = level ? level->levelID : 0;
    SendEvent("jnp_cf_n", PXUtils::ConvertToAbsoluteID(achievementID, levelID, true));
    if (level) level->OpenFindEffect(achievementID);
    isTaskTrigger = true;
}

bool AT_TaskBase::BeginTaskOver(const char* what) {
    if (isTaskOver_) {
        Log::Warning("任务已结束，忽略" + std::string(what) + ":" + std::to_string(achievementID));
        return false;
    }
    isTaskOver_ = true;
    return true;
}

void AT_TaskBase::CompleteTask(Vec3 position) {
    if (!BeginTaskOver("完成")) return;
    Log::Info("任务完成:" + std::to_string(achievementID));
    CloseATLightEffect();
    // The bar is told before the souvenir is looked up, so the slot is finished even when there is
    // no souvenir to show.
    if (PassCollectBox* bar = LevelSceneMananger::CurrentCollectBox())
        bar->FinishTask(achievementID);
    AT_CollectElement* souvenir = finishElement.Get();
    if (!souvenir) return;
    souvenir->GetNode()->SetPosition(position);
    // The timer holds a handle instead of the raw pointer: if the souvenir is gone after the
    // second, Get returns null and nothing is shown.
    engine::Handle<AT_CollectElement> h(souvenir);
    PXUtils::TimeTween(1.0f, {}, [h] {
        if (AT_CollectElement* s = h.Get()) s->Show();
    }).SetTarget(souvenir);
}

void AT_TaskBase::CloseTask() {
    if (!BeginTaskOver("关闭")) return;
    CloseTaskSteps();
}

void AT_TaskBase::CloseTaskSteps() {
    Log::Info("任务关闭");
    CloseATLightEffect();
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    SendEvent("jnp_sb_n",
              PXUtils::ConvertToAbsoluteID(achievementID, level ? level->levelID : 0, true));
    // Set by closing only. A completed task has isTaskOver_ true and isTaskEnd false, which is how
    // the two ends differ.
    isTaskEnd = true;
    TaskEnd();
    if (AT_CollectElement* souvenir = finishElement.Get()) souvenir->Hide();
}

void AT_TaskBase::TaskTimeOut() {
    Log::Info("任务时间结束！--->超时！");
    // After a completion isTaskEnd is still false, so a late time-out does reach CloseTask, where
    // BeginTaskOver turns it away.
    if (!isTaskEnd) CloseTask();
}

void AT_TaskBase::TaskManualFail() {
    Log::Info("手动使任务失败！");
    // Once over, the bar is not told again and nothing is reported twice.
    if (isTaskOver_) {
        // The flag is only tested here and not set through BeginTaskOver; marking the task over at
        // this point would make the CloseTask call below return without doing its steps.
        Log::Warning("任务已结束，忽略失败:" + std::to_string(achievementID));
        return;
    }
    if (PassCollectBox* bar = LevelSceneMananger::CurrentCollectBox())
        bar->ItemTaskFail(achievementID);
    CloseTask();
}

void AT_TaskBase::TaskEnd() {
    for (int i = 0; i < static_cast<int>(ATelements.size()); ++i) {
        AT_TaskItem* item = ItemAt(i);
        if (!item) continue;
        // Removes the ClickAchieveItem binding, so a closed task's items no longer count taps. It
        // runs before Init_Chat, since in the other order it would also strip any tap action
        // Init_Chat adds.
        if (::ElementContent* content = item->ElementContent()) content->RmL_AllAction();
        item->Init_Chat(false, "");
    }
}

void AT_TaskBase::TaskGot() {
    Log::Info("任务物品收集");
    // Paid once: a second collection (the souvenir card after the souvenir
    // was tapped) would pay the gold again.
    if (isTaskGet) {
        Log::Info("纪念品已收集 成就ID:" + std::to_string(achievementID));
        return;
    }
    PassCollectBox* bar = LevelSceneMananger::CurrentCollectBox();
    // A refusal leaves isTaskGet false and the souvenir in place, so the player can tap it again
    // later.
    if (!bar || !bar->GotAchieveItem(this)) {
        Log::Info("收集失败！");
        return;
    }
    Log::Info("收集成功！");
    isTaskGet = true;
    if (AT_CollectElement* souvenir = finishElement.Get()) {
        souvenir->Hide();
        souvenir->KillTween();
    }
}

void AT_TaskBase::AchieveTaskFinish() {
    TaskGot();
}

// ---- counts, switches and texts ----------------------------------------------------

std::string AT_TaskBase::GetTaskCountInfo(bool isAutoAdd) {
    // isAutoAdd changes the text only: with nowCount 1 and setCount 3 it gives 2/3, and nowCount
    // stays 1.
    return std::to_string(nowCount + (isAutoAdd ? 1 : 0)) + "/" + std::to_string(setCount);
}

void AT_TaskBase::AddTaskInfo() {
    // Does not check for the end; ClickAchieveItem does that afterwards through
    // CompleteWhenAllFound.
    nowCount += 1;
}

int AT_TaskBase::GetTaskFinishTime() {
    return finishTime;
}

void AT_TaskBase::ChangeATElementState(bool b) {
    for (int i = 0; i < static_cast<int>(ATelements.size()); ++i) {
        AT_TaskItem* item = ItemAt(i);
        if (Node* main = item ? item->MainObj() : nullptr) main->SetActive(b);
    }
}

void AT_TaskBase::SeTAtInfo(const ATInfo& info) {
    taskName = info.taskName;
}

void AT_TaskBase::SetAtCFGInfo(const ATConfigs& config) {
    // OnCreate reads this switch to hide the items, so a value set after creation no longer hides
    // them.
    isHideEleWhenFinish = config.isHideEleWhenFinish;
    isShowFinishCount = config.isShowFinishCount;
    isShowTipsFindEffect = config.isShowTipsFindEffect;
    isShowTriggerPos = config.isShowTriggerPos;
}

::ElementContent* AT_TaskBase::GetTriggerPosInfo() {
    // Null has two meanings for the caller: switched off, which is silent, or switched on without
    // a start point, which is logged below.
    if (!isShowTriggerPos) return nullptr;
    if (::ElementContent* start = ele_Trigger.Get()) return start;
    Log::Error("未找到成就触发位置请配置 成就ID：" + std::to_string(achievementID));
    return nullptr;
}

void AT_TaskBase::CloseATLightEffect() {
    for (int i = 0; i < static_cast<int>(ATelements.size()); ++i)
        if (AT_TaskItem* item = ItemAt(i)) item->isShowTipsEffect = false;
}

QV_COMPONENT(AT_TaskBase);
