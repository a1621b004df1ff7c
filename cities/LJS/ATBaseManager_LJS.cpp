/*
 * Starts the level's unfinished tasks, but treats slots 10 and 11 as alternatives. Both are hidden
 * first, then their finished flags decide which one ShowAlternative brings back and whether it is
 * started.
 */
#include "cities/LJS/ATBaseManager_LJS.h"

#include <string>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/random/RandomGenerator.h"
#include "level/tasks/AT_TaskBase.h"

void ATBaseManager_LJS::Describe(engine::Fields<ATBaseManager_LJS>& f) {
    f.Base<ATBaseMananger>();
}

void ATBaseManager_LJS::InitTask() {
    // Every slot, as in the base: a short flag list means unfinished slots.
    for (int i = 0; i < kSlotCount; ++i) {
        if (i == kTen || i == kEleven) continue;
        AT_TaskBase* task = BaseItem(i);
        if (task && !isAcieveFinish.At(i, false)) task->InitTask();
    }
    for (int slot : {kTen, kEleven}) {
        if (AT_TaskBase* task = BaseItem(slot))
            task->GetNode()->SetActive(false);
        else
            engine::Log::Error("ATBaseManager_LJS: 任务" + std::to_string(slot) + "没有配置");
    }
    const bool tenDone = isAcieveFinish.At(kTen, false);
    const bool elevenDone = isAcieveFinish.At(kEleven, false);
    if (tenDone == elevenDone) {
        // A draw of 1 gives slot 11, any other value slot 10. When both are finished, `start` is
        // false: the chosen object shows, but its InitTask is not run.
        const int chosen = engine::Random::Int(0, 2) == 1 ? kEleven : kTen;
        ShowAlternative(chosen, !tenDone);
    } else {
        // Exactly one is finished here, so the other is offered: with 10 done and 11 open, 11
        // shows and starts.
        ShowAlternative(tenDone ? kEleven : kTen, true);
    }
    for (int i = 0; i < kSlotCount; ++i)
        if (hideMarkList.Contains(i)) CloseGiverMark(i);
}

void ATBaseManager_LJS::ShowAlternative(int slot, bool start) {
    AT_TaskBase* task = BaseItem(slot);
    if (!task) return;
    task->GetNode()->SetActive(true);
    if (start) task->InitTask();
}

QV_COMPONENT(ATBaseManager_LJS);
