/*
 * Ties the giver, a bubble and the ring panel together. The granted giver tap shows the bubble,
 * and the trigger's tap opens the panel, which calls back ClosePaopao and CompleteTask once won.
 * The trigger is hooked in OnStart, without a check for the task.
 */
#include "cities/YN/AT_IssueTask_MYXJ_YN.h"

#include "cities/YN/YNSteps.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Log.h"

void AT_IssueTask_MYXJ_YN::Describe(engine::Fields<AT_IssueTask_MYXJ_YN>& f) {
    using T = AT_IssueTask_MYXJ_YN;
    f.Base<AT_PanelTask_YN>();
    f.Field("trigger", &T::trigger);
    f.Field("tC_Game0_MYXJ_YN", &T::gamePanel);
    f.Field("paopao", &T::paopao);
}

void AT_IssueTask_MYXJ_YN::OpenPanel() {
    ynsteps::OpenPanel(kGameID);
}

void AT_IssueTask_MYXJ_YN::OnStart() {
    AT_PanelTask_YN::OnStart();
    static const engine::Action open = engine::Action::From(&AT_IssueTask_MYXJ_YN::OpenPanel);
    if (::ElementContent* t = trigger.Get())
        t->AddL_ClickAction(open);
    else
        engine::Log::Error("AT_IssueTask_MYXJ_YN: 没有设置trigger");
}

void AT_IssueTask_MYXJ_YN::ClickTriggerEle() {
    if (isChatAni) return;
    if (isTaskTrigger) {
        ynsteps::AcceptedGiverTap(*this, clickTimes, paopao.Get());
        return;
    }
    AT_PanelTask_YN::ClickTriggerEle();
    // The base may refuse the tap; the flag, false until here, tells whether the task was handed
    // out just now.
    if (isTaskTrigger) ShowPaoPao();
}

void AT_IssueTask_MYXJ_YN::ShowPaoPao() {
    ynsteps::PopBubble(paopao.Get(), true);
}

void AT_IssueTask_MYXJ_YN::ClosePaopao() {
    ynsteps::PopBubble(paopao.Get(), false);
}

void AT_IssueTask_MYXJ_YN::TaskTimeOut() {
    AT_PanelTask_YN::TaskTimeOut();
    ClosePaopao();
    // The flag goes before OnTaskTimeOut, so the panel finds IsGameLive false.
    isTriggerTask = false;
    if (BaseGamePanel* panel = GamePanel()) panel->OnTaskTimeOut();
    if (::ElementContent* t = trigger.Get()) t->RmL_AllAction();
}

QV_COMPONENT(AT_IssueTask_MYXJ_YN);
