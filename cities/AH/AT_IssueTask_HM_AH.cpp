/*
 * Runs a task whose single trigger opens a game panel. Granting cuts the trigger's text, and
 * InitATItem then opens the trigger and arms the panel. Completion and failure both shut the
 * trigger, while a timeout leaves the task given and offers Retry, which arms the panel again, or
 * GiveUp, which fails the task.
 */
#include "cities/AH/AT_IssueTask_HM_AH.h"

#include "cities/AH/AHSteps.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "engine/ui/Utf8.h"
#include "level/LevelSceneMananger.h"
#include "level/bar/PassCollectBox.h"
#include "level/minigames/BaseGamePanel.h"
#include "level/minigames/PanelLoseFlow.h"

void AT_IssueTask_HM_AH::Describe(engine::Fields<AT_IssueTask_HM_AH>& f) {
    using T = AT_IssueTask_HM_AH;
    f.Base<AT_IssueTask>();
    f.Field("trigger", &T::trigger);
    f.Field("tC_Game3_HM_AH", &T::tC_Game3_HM_AH);
}

// Counts UTF-8 characters, not bytes, so a break never splits a Chinese character. A head of 12
// characters gets one break, after its tenth.
std::string AT_IssueTask_HM_AH::StrCutLine(std::string_view headStr, std::string_view infoStr) {
    std::string out;
    int index = 0;
    size_t i = 0;
    while (i < headStr.size()) {
        engine::utf8::Append(out, engine::utf8::Next(headStr, i));
        if (index == 9 || index == 21 || index == 31) out += "\n";
        ++index;
    }
    if (!infoStr.empty()) {
        out += " ";
        out += infoStr;
    }
    return out;
}

void AT_IssueTask_HM_AH::OnTriggerGranted() {
    // The bubble shows this cut text alone.
    isShowCount = false;
    triggerChatStr = StrCutLine(triggerChatStr, {});
}

void AT_IssueTask_HM_AH::InitATItem() {
    // No items: the trigger opens the panel from now on.
    if (::ElementContent* t = trigger.Get()) {
        t->SetBoxState(true);
        t->AddL_ClickAction(engine::Action::Bind(this, &AT_IssueTask_HM_AH::OpenPanel));
    }
    if (BaseGamePanel* p = tC_Game3_HM_AH.Get()) p->OnTaskArmed(*this);
}

void AT_IssueTask_HM_AH::OpenPanel() {
    // TriggerOff leaves the tap action bound, so a tap that comes when the task is not live is
    // refused here.
    if (IsTaskLive()) ahsteps::OpenPanel(kGameID);
}

void AT_IssueTask_HM_AH::TriggerOff() {
    if (::ElementContent* t = trigger.Get()) t->SetBoxState(false);
}

void AT_IssueTask_HM_AH::CompleteTask(engine::Vec3 position) {
    // Tested before the base call, so a second completion, or one after a failure, changes
    // nothing.
    if (IsTaskOver()) return;
    AT_IssueTask::CompleteTask(position);
    TriggerOff();
}

void AT_IssueTask_HM_AH::TaskManualFail() {
    if (IsTaskOver()) return;
    // Names AT_TaskBase directly, so an override in AT_IssueTask would not run.
    AT_TaskBase::TaskManualFail();
    TriggerOff();
}

void AT_IssueTask_HM_AH::TaskTimeOut() {
    // The bar slot has shown the failure and freed itself; the task stays given.
    if (IsTaskOver()) return;
    if (BaseGamePanel* p = tC_Game3_HM_AH.Get()) p->OnTaskTimeOut();
    ShowPanelLoseFlow(kFailText, kAgainText, achievementID,
                      engine::Guard(this, [this] { Retry(); }),
                      engine::Guard(this, [this] { GiveUp(); }));
}

void AT_IssueTask_HM_AH::Retry() {
    if (IsTaskOver()) return;
    // A full bar refuses with its toast; the game still restarts, untimed.
    if (PassCollectBox* bar = LevelSceneMananger::CurrentCollectBox())
        bar->ClickATTask(this, GetTaskCountInfo(false));
    if (BaseGamePanel* p = tC_Game3_HM_AH.Get()) p->OnTaskArmed(*this);
}

void AT_IssueTask_HM_AH::GiveUp() {
    if (BaseGamePanel* p = tC_Game3_HM_AH.Get()) p->CloseWindow();
    // TaskManualFail returns early for a task already over, so the trigger is shut here in either
    // case.
    TriggerOff();
    TaskManualFail();
}

QV_COMPONENT(AT_IssueTask_HM_AH);
