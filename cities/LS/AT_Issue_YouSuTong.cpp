/*
 * Connects the entry and its panel to the task's stages: the entry opens the panel, InitATItem
 * starts the game there, and TaskGot lets the panel close.
 */
#include "cities/LS/AT_Issue_YouSuTong.h"

#include "cities/LS/LSSteps.h"
#include "cities/LS/TC_Game2_YST_LS.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Log.h"

void AT_Issue_YouSuTong::Describe(engine::Fields<AT_Issue_YouSuTong>& f) {
    using T = AT_Issue_YouSuTong;
    f.Base<AT_IssueTask>();
    f.Field("entry", &T::entry);
    f.Field("tc_comp", &T::tc_comp);
}

// The entry is bound at start rather than in InitATItem, so a tap can open the panel before the
// game is triggered. A missing entry is only logged.
void AT_Issue_YouSuTong::OnStart() {
    AT_IssueTask::OnStart();
    static const engine::Action open = engine::Action::From([] { lssteps::OpenPanel(kGameID); });
    if (::ElementContent* e = entry.Get())
        e->SetL_ClickAction(open);
    else
        engine::Log::Error("AT_Issue_YouSuTong: 没有设置酥油桶入口");
}

void AT_Issue_YouSuTong::InitATItem() {
    AT_IssueTask::InitATItem();
    if (TC_Game2_YST_LS* panel = tc_comp.Get()) panel->TriggerGame(*this);
}

void AT_Issue_YouSuTong::TaskGot() {
    AT_IssueTask::TaskGot();
    // isTaskGet is tested after the base call, so a call that leaves it false does not reach
    // SetCanClose.
    if (TC_Game2_YST_LS* panel = tc_comp.Get(); panel && isTaskGet) panel->SetCanClose(true);
}

void AT_Issue_YouSuTong::CloseTask() {
    AT_IssueTask::CloseTask();
    // The game stays over: an ended task's panel takes no more ingredients.
    if (TC_Game2_YST_LS* panel = tc_comp.Get()) panel->SetGameState(true);
}

QV_COMPONENT(AT_Issue_YouSuTong);
