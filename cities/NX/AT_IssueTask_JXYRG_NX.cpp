/*
 * Lets the player into a panel game through an element that works for one tap. The start sets its
 * tap action and the grant shows it; the panel itself sits in the inherited gamePanel, bound here
 * under this game's own field name.
 */
#include "cities/NX/AT_IssueTask_JXYRG_NX.h"

#include "cities/NX/NXSteps.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "foundation/PXUtils.h"

void AT_IssueTask_JXYRG_NX::Describe(engine::Fields<AT_IssueTask_JXYRG_NX>& f) {
    using T = AT_IssueTask_JXYRG_NX;
    f.Base<AT_PanelGameTask>();
    f.Field("elementContent", &T::elementContent);
    f.Field("tC_Game3_JXYRG_NX", &T::gamePanel);
}

void AT_IssueTask_JXYRG_NX::OnStart() {
    AT_PanelGameTask::OnStart();
    ::ElementContent* entry = elementContent.Get();
    if (!entry) {
        engine::Log::Error("AT_IssueTask_JXYRG_NX: 没有设置羊肉串入口");
        return;
    }
    entry->SetL_ClickAction(engine::Action::From(engine::Guard(this, [this] {
        // Hidden before the panel opens, and shown again only by InitATItem, so one grant gives
        // one entry.
        if (::ElementContent* e = elementContent.Get()) PXUtils::Hide(e->GetNode());
        nxsteps::OpenPanel(kGameID);
    })));
}

void AT_IssueTask_JXYRG_NX::InitATItem() {
    AT_PanelGameTask::InitATItem();
    if (::ElementContent* entry = elementContent.Get()) PXUtils::Show(entry->GetNode());
}

QV_COMPONENT(AT_IssueTask_JXYRG_NX);
