/*
 * Opens the tower-light panel from a tap on the tower in the place. InitATItem adds that tap after
 * the items' own set-up, ClickTrigger opens the panel and arms it, and a time-out tells the panel
 * first and then removes the tap.
 */
#include "cities/YN/AT_IssueTask_TD_YN.h"

#include "cities/YN/YNSteps.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Log.h"

void AT_IssueTask_TD_YN::Describe(engine::Fields<AT_IssueTask_TD_YN>& f) {
    using T = AT_IssueTask_TD_YN;
    f.Base<AT_PanelTask_YN>();
    f.Field("tC_Game4_TD_YN", &T::gamePanel);
    f.Field("trigger", &T::trigger);
}

void AT_IssueTask_TD_YN::InitATItem() {
    AT_PanelTask_YN::InitATItem();
    if (::ElementContent* tower = trigger.Get())
        tower->AddL_ClickAction(engine::Action::Bind(this, &AT_IssueTask_TD_YN::ClickTrigger));
    else
        engine::Log::Error("AT_IssueTask_TD_YN: 没有设置塔");
}

void AT_IssueTask_TD_YN::ClickTrigger() {
    ynsteps::OpenPanel(kGameID);
    // Runs on each tap of the tower, so OnTaskArmed is called again whenever the panel is reopened
    // from it.
    if (BaseGamePanel* panel = PanelOrLog()) panel->OnTaskArmed(*this);
}

void AT_IssueTask_TD_YN::RemoveTrigger() {
    if (::ElementContent* tower = trigger.Get()) tower->RmL_AllAction();
}

void AT_IssueTask_TD_YN::TaskTimeOut() {
    AT_PanelTask_YN::TaskTimeOut();
    if (BaseGamePanel* panel = GamePanel()) panel->OnTaskTimeOut();
    RemoveTrigger();
}

QV_COMPONENT(AT_IssueTask_TD_YN);
