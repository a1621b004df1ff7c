/*
 * Gives each entry the same tap action, which opens the panel while isOver is unset, and hands the
 * panel this task so that it can complete or fail it. Completing and closing both set isOver, so
 * later taps on the entries do nothing.
 */
#include "cities/LS/AT_Issue_ZangXiang.h"

#include "cities/LS/LSSteps.h"
#include "cities/LS/TC_Game1_ZX_LS.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"

void AT_Issue_ZangXiang::Describe(engine::Fields<AT_Issue_ZangXiang>& f) {
    using T = AT_Issue_ZangXiang;
    f.Base<AT_IssueTask>();
    f.Field("entrys", &T::entrys);
    f.Field("tc_comp", &T::tc_comp);
}

void AT_Issue_ZangXiang::InitATItem() {
    AT_IssueTask::InitATItem();
    const engine::Action open = engine::Action::From(engine::Guard(this, [this] {
        if (!isOver) lssteps::OpenPanel(kGameID);
    }));
    for (const auto& h : entrys)
        if (::ElementContent* e = h.Get()) e->SetL_ClickAction(open);
    if (TC_Game1_ZX_LS* panel = tc_comp.Get()) panel->InitTC(*this);
}

void AT_Issue_ZangXiang::CompleteTask(engine::Vec3 position) {
    AT_IssueTask::CompleteTask(position);
    isOver = true;
}

void AT_Issue_ZangXiang::CloseTask() {
    AT_IssueTask::CloseTask();
    isOver = true;
    // A panel still open when the task closes goes with it; one that is not open is left alone.
    if (TC_Game1_ZX_LS* panel = tc_comp.Get(); panel && panel->IsOpen()) panel->CloseWindow();
}

QV_COMPONENT(AT_Issue_ZangXiang);
