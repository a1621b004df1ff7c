/*
 * Runs a giver task whose finding happens in a panel opened from a separate scene button. OnStart
 * binds that button once the level's data is in, InitTask attaches the task to the panel, and
 * ClickEntry decides at tap time whether the panel may open. CompleteTask or gameOver sets isOver,
 * which shuts the entry.
 */
#include "cities/HGSPB/AT_IssueTask_ASLR_HGSPB.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "level/LevelSceneMananger.h"
#include "level/minigames/BaseGamePanel.h"

void AT_IssueTask_ASLR_HGSPB::Describe(engine::Fields<AT_IssueTask_ASLR_HGSPB>& f) {
    using T = AT_IssueTask_ASLR_HGSPB;
    f.Base<AT_IssueTask>();
    f.Field("entry_button", &T::entry_button);
    f.Field("tc_comp", &T::tc_comp);
}

AT_IssueTask_ASLR_HGSPB::AT_IssueTask_ASLR_HGSPB() {
    isShowCount = true;
    isEleShowEffect = true;
    isShowInHandBook = true;
}

void AT_IssueTask_ASLR_HGSPB::OnStart() {
    AT_IssueTask::OnStart();
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    if (!level) return;
    // The souvenir flags are in once the level's data is.
    level->AddLevelCommomHandel(engine::Guard(this, [this] {
        // The callback runs later, so it looks the level up again instead of keeping the pointer
        // from OnStart.
        LevelSceneMananger* lv = LevelSceneMananger::Instance();
        if (lv && lv->BaseIDGetAchieveIsComplete(kSlot)) return;
        if (::ElementContent* e = entry_button.Get())
            e->SetL_ClickAction(engine::Action::Bind(this, &AT_IssueTask_ASLR_HGSPB::ClickEntry));
        else
            engine::Log::Error("AT_IssueTask_ASLR_HGSPB: 没有设置蜡染入口");
    }));
}

// The entry is bound before the giver has given the task, so isTaskTrigger is what keeps an early
// tap from opening the panel.
void AT_IssueTask_ASLR_HGSPB::ClickEntry() {
    // A task that timed out stays shut as well.
    if (!isTaskTrigger || isOver || IsTaskOver()) return;
    if (LevelSceneMananger* level = LevelSceneMananger::Instance())
        level->Click_OpenGamePanel(kGameID);
}

void AT_IssueTask_ASLR_HGSPB::InitTask() {
    AT_IssueTask::InitTask();
    if (BaseGamePanel* panel = tc_comp.Get())
        panel->AttachTask(*this);
    else
        engine::Log::Error("AT_IssueTask_ASLR_HGSPB: 没有设置蜡染面板");
}

// The base completes first, then the panel's skip control goes and isOver closes the entry for
// good.
void AT_IssueTask_ASLR_HGSPB::CompleteTask(engine::Vec3 position) {
    AT_IssueTask::CompleteTask(position);
    if (BaseGamePanel* panel = tc_comp.Get()) panel->HideSkip();
    isOver = true;
}

QV_COMPONENT(AT_IssueTask_ASLR_HGSPB);
