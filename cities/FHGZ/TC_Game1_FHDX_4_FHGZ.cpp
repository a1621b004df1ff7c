/*
 * Records the floor on the shared house task when the window opens, and hands the walk down and
 * the OpenChuFa call on to that task or to the floor helpers.
 */
#include "cities/FHGZ/TC_Game1_FHDX_4_FHGZ.h"

#include "cities/FHGZ/AT_IssueTask_FHDX_FHGZ.h"
#include "cities/FHGZ/TC_Game1_FHDX_3_FHGZ.h"
#include "engine/content/ComponentTypes.h"

void TC_Game1_FHDX_4_FHGZ::Describe(engine::Fields<TC_Game1_FHDX_4_FHGZ>& f) {
    using T = TC_Game1_FHDX_4_FHGZ;
    f.Base<BaseGamePanel>();
    f.Field("aT_IssueTask_FHDX_FHGZ", &T::aT_IssueTask_FHDX_FHGZ);
    f.Field("walkDownImg", &T::walkDownImg);
    f.Method("WalkDown", &T::WalkDown);
    f.Method("OpenChuFa", &T::OpenChuFa);
}

void TC_Game1_FHDX_4_FHGZ::OpenGameWindow(std::function<void()> action) {
    BaseGamePanel::OpenGameWindow(std::move(action));
    // The base opens the window first; a missing task only skips the bookkeeping below, so the
    // floor still opens.
    AT_IssueTask_FHDX_FHGZ* task = aT_IssueTask_FHDX_FHGZ.Get();
    if (!task) return;
    task->currentIndex = kGameID;
    if (task->IsSlotFinished()) task->ShowAllGongpin();
}

void TC_Game1_FHDX_4_FHGZ::WalkDown() {
    if (IsCloseLocked()) return;
    // Taps go off before the move starts, so a second tap cannot start another walk. The callback
    // keeps a handle and looks the task up again when it runs, since either floor may be gone by
    // then.
    fhdx::SetTakesTaps(walkDownImg.Get(), false);
    engine::Handle<AT_IssueTask_FHDX_FHGZ> taskH(aT_IssueTask_FHDX_FHGZ.Get());
    fhdx::GoToFloor(*this, TC_Game1_FHDX_3_FHGZ::kGameID, [taskH] {
        AT_IssueTask_FHDX_FHGZ* t = taskH.Get();
        auto* down = t ? fhdx::FloorOf<TC_Game1_FHDX_3_FHGZ>(t->tC_Game1_FHDX_3_FHGZ) : nullptr;
        if (down) down->ReopenWays();
    });
}

void TC_Game1_FHDX_4_FHGZ::OpenChuFa() {
    if (AT_IssueTask_FHDX_FHGZ* task = aT_IssueTask_FHDX_FHGZ.Get()) task->OpenChuFa();
}

QV_COMPONENT(TC_Game1_FHDX_4_FHGZ);
