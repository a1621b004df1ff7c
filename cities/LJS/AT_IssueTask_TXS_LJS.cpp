/*
 * Ties a code panel to the life of its task through one tappable scene element. Creation hides the
 * element and wires its tap to the panel, a trigger that takes hold shows it, and a time-out
 * notifies the panel and hides it again. The panel calls ShowElementContent itself for lost tries,
 * retries and wins.
 */
#include "cities/LJS/AT_IssueTask_TXS_LJS.h"

#include "cities/LJS/SwapSteps_LJS.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"
#include "level/minigames/BaseGamePanel.h"

void AT_IssueTask_TXS_LJS::Describe(engine::Fields<AT_IssueTask_TXS_LJS>& f) {
    using T = AT_IssueTask_TXS_LJS;
    f.Base<AT_IssueTask>();
    f.Field("elementContent", &T::elementContent);
    f.Field("tC_Game1_TXS_LJS", &T::tC_Game1_TXS_LJS);
}

void AT_IssueTask_TXS_LJS::OnCreate() {
    AT_IssueTask::OnCreate();
    ::ElementContent* opener = elementContent.Get();
    if (!opener) {
        engine::Log::Error("AT_IssueTask_TXS_LJS: 没有设置打开密码的元素");
        return;
    }
    ShowElementContent(false);
    if (BaseGamePanel* panel = tC_Game1_TXS_LJS.Get())
        ljsswap::OpenPanelOnTap(opener, *panel, "打开密码的元素");
    else
        engine::Log::Error("AT_IssueTask_TXS_LJS: 没有设置密码面板");
}

void AT_IssueTask_TXS_LJS::ClickTriggerEle() {
    const bool wasTriggered = isTaskTrigger;
    AT_IssueTask::ClickTriggerEle();
    // The base call decides whether the trigger takes, so only a change from false to true shows
    // the opener; a further tap on a triggered task leaves it as it is.
    if (!wasTriggered && isTaskTrigger) ShowElementContent(true);
}

void AT_IssueTask_TXS_LJS::TaskTimeOut() {
    AT_IssueTask::TaskTimeOut();
    // An ended task's puzzle must not stay reachable (its win would complete
    // nothing).
    if (BaseGamePanel* panel = tC_Game1_TXS_LJS.Get()) panel->OnTaskTimeOut();
    ShowElementContent(false);
}

void AT_IssueTask_TXS_LJS::ShowElementContent(bool shown) {
    if (::ElementContent* opener = elementContent.Get()) opener->GetNode()->SetActive(shown);
}

QV_COMPONENT(AT_IssueTask_TXS_LJS);
