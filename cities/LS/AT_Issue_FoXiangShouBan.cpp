/*
 * Ties the entry's box state and the lock panel to the life of the task. InitATItem switches the
 * entry on and hands this task to the panel, while completion and time-out both switch the entry
 * off.
 */
#include "cities/LS/AT_Issue_FoXiangShouBan.h"

#include "cities/LS/LSSteps.h"
#include "cities/LS/TC_Game0_FXSB_LS.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"

void AT_Issue_FoXiangShouBan::Describe(engine::Fields<AT_Issue_FoXiangShouBan>& f) {
    using T = AT_Issue_FoXiangShouBan;
    f.Base<AT_IssueTask>();
    f.Field("entry", &T::entry);
    f.Field("tc_comp", &T::tc_comp);
}

void AT_Issue_FoXiangShouBan::EntryLive(bool live) {
    if (::ElementContent* e = entry.Get()) e->SetBoxState(live);
}

void AT_Issue_FoXiangShouBan::InitATItem() {
    AT_IssueTask::InitATItem();
    // The action captures nothing, so one static instance serves every call.
    static const engine::Action open = engine::Action::From([] { lssteps::OpenPanel(kGameID); });
    EntryLive(true);
    if (::ElementContent* e = entry.Get()) e->SetL_ClickAction(open);
    if (TC_Game0_FXSB_LS* panel = tc_comp.Get()) panel->InitTC(*this);
}

void AT_Issue_FoXiangShouBan::CompleteTask(engine::Vec3 position) {
    AT_IssueTask::CompleteTask(position);
    EntryLive(false);
}

void AT_Issue_FoXiangShouBan::TaskTimeOut() {
    AT_IssueTask::TaskTimeOut();
    // A panel still open at the time-out is closed too, since switching off the entry does not
    // shut it.
    if (TC_Game0_FXSB_LS* panel = tc_comp.Get(); panel && panel->IsOpen()) panel->CloseWindow();
    EntryLive(false);
}

QV_COMPONENT(AT_Issue_FoXiangShouBan);
