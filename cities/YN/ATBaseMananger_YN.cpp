/*
 * Runs the ordinary task start and then gives four tasks a further step of their own. InitTask
 * finds each by its slot number through SlotTask, and a slot holding something else is logged and
 * passed over, so the others still get their step.
 */
#include "cities/YN/ATBaseMananger_YN.h"

#include "cities/YN/AT_IssueTask_BZX_YN.h"
#include "cities/YN/AT_IssueTask_DYTT_YN.h"
#include "cities/YN/AT_IssueTask_JSZ_YN.h"
#include "cities/YN/AT_IssueTask_LHHLS_YN.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"

void ATBaseMananger_YN::Describe(engine::Fields<ATBaseMananger_YN>& f) {
    f.Base<ATBaseMananger>();
}

template <class T>
T* ATBaseMananger_YN::SlotTask(int slot, const char* type) const {
    // A cast of null gives null, so an empty slot and a task of another type end in the same error
    // line.
    auto* task = dynamic_cast<T*>(BaseItem(slot));
    if (!task) engine::Log::Error("ATBaseMananger_YN: 槽位" + std::to_string(slot) + "不是" + type);
    return task;
}

void ATBaseMananger_YN::InitTask() {
    ATBaseMananger::InitTask();
    if (auto* floor = SlotTask<AT_IssueTask_BZX_YN>(kFloorSlot, "AT_IssueTask_BZX_YN"))
        floor->InitBZX();
    if (auto* lock = SlotTask<AT_IssueTask_JSZ_YN>(kLockSlot, "AT_IssueTask_JSZ_YN"))
        lock->InitJSZ();
    if (auto* pots = SlotTask<AT_IssueTask_DYTT_YN>(kPotSlot, "AT_IssueTask_DYTT_YN"))
        pots->InitDYTT();
    if (auto* sliders = SlotTask<AT_IssueTask_LHHLS_YN>(kSliderSlot, "AT_IssueTask_LHHLS_YN"))
        sliders->InitClickMove();
}

QV_COMPONENT(ATBaseMananger_YN);
