/*
 * Gives the player a script to reread and a quiz element that opens only at night. TriggerTask
 * makes both visible and starts following the scene clock; from then on OnDayChange maintains
 * isNight for OnClickTFL. Either ending of the task goes through ScriptItemBoxOff.
 */
#include "cities/HK/AT04_YBMJ_HK.h"

#include "cities/HK/HKPanelSteps.h"
#include "cities/HK/LevelSceneManager_HK.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "foundation/startup/TipsMgr.h"
#include "level/NodeSteps.h"

void AT04_YBMJ_HK::Describe(engine::Fields<AT04_YBMJ_HK>& f) {
    f.Base<AT_IssueTask>();
    f.Field("ele", &AT04_YBMJ_HK::ele);
}

using DayNightTime = DayAndNightControl_HK::DayNightTime;

void AT04_YBMJ_HK::TriggerTask() {
    AT_TaskBase::TriggerTask();
    // The returned state fills isNight before the tap is bound, so a task given at night has its
    // quiz open without waiting for a change.
    isNight = LevelSceneManager_HK::Subscribe(
                  *this, [this](DayNightTime state) { OnDayChange(state); }) == DayNightTime::Night;
    if (::ElementContent* e = ele.Get()) {
        nodesteps::SetShown(e, true);
        e->SetL_ClickAction(engine::Action::Bind(this, &AT04_YBMJ_HK::OnClickTFL));
    }
    if (AT_TaskItem* script = ItemAt(0)) nodesteps::SetShown(script, true);
}

void AT04_YBMJ_HK::OnDayChange(DayNightTime state) {
    isNight = state == DayNightTime::Night;
}

void AT04_YBMJ_HK::OnClickTFL() {
    if (isTaskEnd) return;
    if (isNight) {
        if (LevelSceneMananger* level = LevelSceneMananger::Instance())
            level->Click_OpenGamePanel(kQuizGameID);
        return;
    }
    TipsMgr::Toast(kDayText, true);
}

// Opens the script without counting a find, so a tap on the item doesn't complete the task.
void AT04_YBMJ_HK::ClickAchieveItem(int clickItemIndex) {
    (void)clickItemIndex;
    if (LevelSceneMananger* level = LevelSceneMananger::Instance())
        level->Click_OpenGamePanel(kScriptGameID);
}

void AT04_YBMJ_HK::ScriptItemBoxOff() {
    // With its box off, the script takes no more taps after a win or a fail.
    if (AT_TaskItem* script = ItemAt(0))
        if (::ElementContent* content = script->ElementContent()) content->SetBoxState(false);
}

void AT04_YBMJ_HK::CompleteTask(engine::Vec3 position) {
    AT_IssueTask::CompleteTask(position);
    ScriptItemBoxOff();
}

void AT04_YBMJ_HK::TaskManualFail() {
    AT_TaskBase::TaskManualFail();
    ScriptItemBoxOff();
}

QV_COMPONENT(AT04_YBMJ_HK);
