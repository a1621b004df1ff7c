/*
 * Links an ordinary task to a panel game through one clickable element. The start gives the
 * element its tap action, the grant makes it visible, and the time-out shuts the game and hides it
 * again. The element and the panel are both optional at run time: a missing element is only logged
 * at the start.
 */
#include "cities/NX/AT_IssueTask_JMMO_NX.h"

#include "cities/NX/NXSteps.h"
#include "cities/NX/TC_Game6_JMMO_NX.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Log.h"
#include "foundation/PXUtils.h"

void AT_IssueTask_JMMO_NX::Describe(engine::Fields<AT_IssueTask_JMMO_NX>& f) {
    using T = AT_IssueTask_JMMO_NX;
    f.Base<AT_IssueTask>();
    f.Field("elementContent", &T::elementContent);
    f.Field("tC_Game6_JMMO_NX", &T::tC_Game6_JMMO_NX);
}

void AT_IssueTask_JMMO_NX::OnStart() {
    AT_IssueTask::OnStart();
    static const engine::Action open = engine::Action::From([] { nxsteps::OpenPanel(kGameID); });
    if (::ElementContent* entry = elementContent.Get())
        entry->SetL_ClickAction(open);
    else
        engine::Log::Error("AT_IssueTask_JMMO_NX: 没有设置木偶入口");
}

void AT_IssueTask_JMMO_NX::InitATItem() {
    AT_IssueTask::InitATItem();
    if (::ElementContent* entry = elementContent.Get()) PXUtils::Show(entry->GetNode());
}

void AT_IssueTask_JMMO_NX::TaskTimeOut() {
    AT_IssueTask::TaskTimeOut();
    if (TC_Game6_JMMO_NX* panel = tC_Game6_JMMO_NX.Get()) {
        if (panel->isInOpen) panel->CloseWindow();
        // Runs whether or not the panel was open, so a game closed earlier is ended as well.
        panel->GameOver();
    }
    if (::ElementContent* entry = elementContent.Get()) PXUtils::Hide(entry->GetNode());
}

QV_COMPONENT(AT_IssueTask_JMMO_NX);
