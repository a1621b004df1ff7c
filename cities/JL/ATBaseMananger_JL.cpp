/*
 * Extends the task manager's start-up with a restoring step for four slots, each fetched by number
 * and checked for its expected type before its own init method runs.
 */
#include "cities/JL/ATBaseMananger_JL.h"

#include <string>

#include "cities/JL/AT_IssueTask_BSMH_JL.h"
#include "cities/JL/AT_IssueTask_RZS_JL.h"
#include "cities/JL/AT_IssueTask_XZ_JL.h"
#include "cities/JL/AT_TaskBase_XNB_JL.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"

void ATBaseMananger_JL::Describe(engine::Fields<ATBaseMananger_JL>& f) {
    f.Base<ATBaseMananger>();
}

template <class T>
T* ATBaseMananger_JL::SlotAs(int slot) const {
    // The cast gives null for an empty slot as well as for a task of another type; both are
    // logged, and InitTask goes on with the other slots.
    auto* task = dynamic_cast<T*>(BaseItem(slot));
    if (!task)
        engine::Log::Error("ATBaseMananger_JL: 槽位" + std::to_string(slot) + "的任务类型不对");
    return task;
}

void ATBaseMananger_JL::InitTask() {
    ATBaseMananger::InitTask();
    if (auto* t = SlotAs<AT_TaskBase_XNB_JL>(kFireworksSlot)) t->InitXNB();
    if (auto* t = SlotAs<AT_IssueTask_RZS_JL>(kCourtSlot)) t->InitRZS();
    if (auto* t = SlotAs<AT_IssueTask_XZ_JL>(kCostumeSlot)) t->InitXZ();
    if (auto* t = SlotAs<AT_IssueTask_BSMH_JL>(kFenceSlot)) t->InitBSMH();
}

QV_COMPONENT(ATBaseMananger_JL);
