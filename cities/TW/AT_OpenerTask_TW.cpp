/*
 * Ties a scene element's tap to a game panel and, on a win, brings the souvenir out after a pause.
 * The opener must be set before OnCreate, which binds it once; without it the task only logs an
 * error.
 */
#include "cities/TW/AT_OpenerTask_TW.h"

#include "cities/TW/TWSteps.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Log.h"
#include "foundation/PXUtils.h"

void AT_OpenerTask_TW::Describe(engine::Fields<AT_OpenerTask_TW>& f) {
    f.Base<AT_TaskBase>();
    f.Field("endPos", &AT_OpenerTask_TW::endPos);
}

void AT_OpenerTask_TW::OnCreate() {
    AT_TaskBase::OnCreate();
    if (::ElementContent* e = opener.Get())
        e->SetL_ClickAction(engine::Action::Bind(this, &AT_OpenerTask_TW::OpenPanel));
    else
        engine::Log::Error(TypeName() + ": 没有设置打开面板的元素");
}

void AT_OpenerTask_TW::OpenPanel() {
    if (twsteps::SouvenirTaken(fixedSlot_)) return;
    twsteps::OpenPanel(gameID_);
}

void AT_OpenerTask_TW::CloseOpenTC() {
    if (::ElementContent* e = opener.Get()) e->SetBoxState(false);
}

void AT_OpenerTask_TW::CompleteTask(engine::Vec3 /*position*/) {
    // A false result means the ending is not to be carried out, so nothing below runs.
    if (!BeginTaskOver("完成")) return;
    isTaskEnd = true;
    AT_CollectElement* souvenir = finishElement.Get();
    if (!souvenir) return;
    if (engine::Node* at = endPos.Get()) souvenir->GetNode()->SetPosition(at->Position());
    engine::Handle<AT_CollectElement> h(souvenir);
    // The handle is resolved again after the 1 s wait, as the souvenir's node may be gone by then.
    PXUtils::TimeTween(1.0f, {}, [h] {
        if (AT_CollectElement* s = h.Get()) s->Show();
    }).SetTarget(souvenir);
}
