/*
 * Lets three tasks restore their kept state after the base manager has set up its slots. A slot
 * that holds no task of the expected type is logged and passed over, so the other two are still
 * restored.
 */
#include "cities/HB/ATBaseMananger_HB.h"

#include <string>

#include "cities/HB/AT_IssueTask_GTHT_HB.h"
#include "cities/HB/AT_IssueTask_NJSHT_HB.h"
#include "cities/HB/AT_IssueTask_ZZNL_HB.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"

void ATBaseMananger_HB::Describe(engine::Fields<ATBaseMananger_HB>& f) {
    f.Base<ATBaseMananger>();
}

template <class T>
T* ATBaseMananger_HB::SlotTask(int slot, const char* type) {
    // An empty slot ends here too, since a dynamic_cast of null gives null.
    auto* task = dynamic_cast<T*>(BaseItem(slot));
    if (!task) engine::Log::Error("ATBaseMananger_HB: 槽位" + std::to_string(slot) + "不是" + type);
    return task;
}

void ATBaseMananger_HB::InitTask() {
    // The base goes first, so the restored state is laid over what it set up.
    ATBaseMananger::InitTask();
    if (auto* find = SlotTask<AT_IssueTask_ZZNL_HB>(kFindSlot, "AT_IssueTask_ZZNL_HB"))
        find->InitZZNL();
    if (auto* room = SlotTask<AT_IssueTask_GTHT_HB>(kRoomSlot, "AT_IssueTask_GTHT_HB"))
        room->InitGTHT();
    if (auto* restaurant =
            SlotTask<AT_IssueTask_NJSHT_HB>(kRestaurantSlot, "AT_IssueTask_NJSHT_HB"))
        restaurant->InitNjsht();
}

QV_COMPONENT(ATBaseMananger_HB);
