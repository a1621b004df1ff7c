/*
 * Links a scene element to the door panel and the task's grant to the fight panel. OnStart gives
 * the element its tap action, OnTriggerGranted starts the game on the panel that Fight finds, and
 * TaskGot shows that panel's close button and calls InitNMWChat.
 */
#include "cities/NX/AT_IssueTask_YGZ_NX.h"

#include "cities/NX/NXSteps.h"
#include "cities/NX/TC_Game5_NMB_NX.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Log.h"
#include "level/NodeSteps.h"

void AT_IssueTask_YGZ_NX::Describe(engine::Fields<AT_IssueTask_YGZ_NX>& f) {
    using T = AT_IssueTask_YGZ_NX;
    f.Base<AT_PanelGameTask>();
    f.Field("elementContent", &T::elementContent);
    f.Field("tC_Game5_NMB_NX", &T::gamePanel);
}

AT_IssueTask_YGZ_NX::AT_IssueTask_YGZ_NX() {
    hidesCloseWhileLocked = true;
}

// Null for an unset panel and also for a panel of another class, so callers test the result.
TC_Game5_NMB_NX* AT_IssueTask_YGZ_NX::Fight() const {
    return dynamic_cast<TC_Game5_NMB_NX*>(GamePanel());
}

void AT_IssueTask_YGZ_NX::OnStart() {
    AT_PanelGameTask::OnStart();
    static const engine::Action open =
        engine::Action::From([] { nxsteps::OpenPanel(kDoorGameID); });
    if (::ElementContent* entry = elementContent.Get())
        entry->SetL_ClickAction(open);
    else
        engine::Log::Error("AT_IssueTask_YGZ_NX: 没有设置门的入口");
}

void AT_IssueTask_YGZ_NX::OnTriggerGranted() {
    if (TC_Game5_NMB_NX* fight = Fight())
        fight->StartGame(*this);
    else
        engine::Log::Error("AT_IssueTask_YGZ_NX: 没有设置打斗面板");
}

void AT_IssueTask_YGZ_NX::TaskGot() {
    AT_PanelGameTask::TaskGot();
    // The base decides whether the souvenir counts as taken; until then the close button is left
    // alone.
    if (!isTaskGet) return;
    if (TC_Game5_NMB_NX* fight = Fight()) {
        nodesteps::SetShown(fight->obj_Close, true);
        fight->InitNMWChat();
    }
}

QV_COMPONENT(AT_IssueTask_YGZ_NX);
