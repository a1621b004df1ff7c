/*
 * Runs the base start-up first, then lets three tasks set up their own scene state. A slot holding
 * another type is logged and skipped, and the remaining ones still run.
 */
#include "cities/SZ/ATBaseMananger_SZ.h"

#include <string>

#include "cities/SZ/SZ_AT03.h"
#include "cities/SZ/SZ_AT05.h"
#include "cities/SZ/SZ_AT08.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"

void ATBaseMananger_SZ::Describe(engine::Fields<ATBaseMananger_SZ>& f) {
    f.Base<ATBaseMananger>();
}

template <class T>
T* ATBaseMananger_SZ::TaskAt(int slot) const {
    // Null for an empty slot as well as for a wrong type.
    auto* task = dynamic_cast<T*>(BaseItem(slot));
    if (!task)
        engine::Log::Error("ATBaseMananger_SZ: 槽位" + std::to_string(slot) + "不是所需的任务");
    return task;
}

void ATBaseMananger_SZ::InitTask() {
    ATBaseMananger::InitTask();
    if (auto* line = TaskAt<SZ_AT08>(kLineSlot)) line->InitTriggerChat();
    if (auto* path = TaskAt<SZ_AT03>(kPathSlot)) path->InitTriggerShow();
    if (auto* fountain = TaskAt<SZ_AT05>(kFountainSlot)) fountain->InitObjecyShow();
}

QV_COMPONENT(ATBaseMananger_SZ);
