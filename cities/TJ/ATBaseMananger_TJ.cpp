/*
 * Starts a city's tasks by running the base set-up and then one extra set-up for each fixed slot.
 * SlotTask finds the task and checks its type, so every call in InitTask goes to the class that
 * has that set-up.
 */
#include "cities/TJ/ATBaseMananger_TJ.h"

#include <string>

#include "cities/TJ/AT_IssueTask_CBMZ_TJ.h"
#include "cities/TJ/AT_IssueTask_EH_TJ.h"
#include "cities/TJ/AT_IssueTask_FZ_TJ.h"
#include "cities/TJ/AT_IssueTask_JSP_TJ.h"
#include "cities/TJ/AT_IssueTask_SZ_TJ.h"
#include "cities/TJ/AT_TaskBase_GMLWO_TJ.h"
#include "cities/TJ/AT_TaskBase_SJYSK_TJ.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"

void ATBaseMananger_TJ::Describe(engine::Fields<ATBaseMananger_TJ>& f) {
    f.Base<ATBaseMananger>();
}

template <class T>
T* ATBaseMananger_TJ::SlotTask(int slot) const {
    auto* task = dynamic_cast<T*>(BaseItem(slot));
    // An empty result from BaseItem ends here too, as the cast of a null pointer is null.
    if (!task)
        engine::Log::Error("ATBaseMananger_TJ: 槽位" + std::to_string(slot) + "的任务类型不对");
    return task;
}

void ATBaseMananger_TJ::InitTask() {
    ATBaseMananger::InitTask();
    // Each slot is tested on its own: one with a wrong task is logged and passed over, and the
    // slots after it are still set up.
    if (auto* t = SlotTask<AT_IssueTask_FZ_TJ>(kEscortSlot)) t->InitFZ();
    if (auto* t = SlotTask<AT_IssueTask_JSP_TJ>(kLeafletSlot)) t->InitJSP();
    if (auto* t = SlotTask<AT_IssueTask_CBMZ_TJ>(kMaskSlot)) t->InitCBMZ();
    if (auto* t = SlotTask<AT_TaskBase_GMLWO_TJ>(kDogSlot)) t->InitGMLWO();
    if (auto* t = SlotTask<AT_IssueTask_SZ_TJ>(kLockSlot)) t->InitSZ();
    if (auto* t = SlotTask<AT_IssueTask_EH_TJ>(kTileSlot)) t->InitEH();
    if (auto* t = SlotTask<AT_TaskBase_SJYSK_TJ>(kFloorSlot)) t->InitSYYSK();
}

QV_COMPONENT(ATBaseMananger_TJ);
