/*
 * Restores city-specific task displays once the base manager's own InitTask has run. Each task is
 * fetched by slot through SlotTask, and its init hook runs if the slot holds the expected class.
 */
#include "cities/QH/ATBaseMananger_QH.h"

#include <string>

#include "cities/QH/AT_IssueTask_MCZ_QH.h"
#include "cities/QH/AT_IssueTask_NBEJ_QH.h"
#include "cities/QH/AT_IssueTask_TYBMX_QH.h"
#include "cities/QH/AT_TaskBase_FCMX_QH.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"

void ATBaseMananger_QH::Describe(engine::Fields<ATBaseMananger_QH>& f) {
    f.Base<ATBaseMananger>();
}

// Fetches a slot as T. A dynamic_cast of null gives null, so an empty slot is logged and returned
// as null just like one of another class; callers must test the result.
template <class T>
T* ATBaseMananger_QH::SlotTask(int slot, const char* type) {
    auto* task = dynamic_cast<T*>(BaseItem(slot));
    if (!task) engine::Log::Error("ATBaseMananger_QH: 槽位" + std::to_string(slot) + "不是" + type);
    return task;
}

void ATBaseMananger_QH::InitTask() {
    ATBaseMananger::InitTask();
    if (auto* figures =
            SlotTask<AT_IssueTask_TYBMX_QH>(AT_IssueTask_TYBMX_QH::kSlot, "AT_IssueTask_TYBMX_QH"))
        figures->InitTYBMX();
    if (auto* door =
            SlotTask<AT_TaskBase_FCMX_QH>(AT_TaskBase_FCMX_QH::kSlot, "AT_TaskBase_FCMX_QH"))
        door->InitFCMX();
    if (auto* story =
            SlotTask<AT_IssueTask_MCZ_QH>(AT_IssueTask_MCZ_QH::kSlot, "AT_IssueTask_MCZ_QH"))
        story->InitMCZ();
    if (auto* tests =
            SlotTask<AT_IssueTask_NBEJ_QH>(AT_IssueTask_NBEJ_QH::kSlot, "AT_IssueTask_NBEJ_QH"))
        tests->InitNBEJ();
}

QV_COMPONENT(ATBaseMananger_QH);
