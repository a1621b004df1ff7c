#include "cities/DH/ATMananger_DH.h"

#include "engine/content/ComponentTypes.h"
#include "guide/NewGuideShared.h"
#include "level/tasks/AT_TaskBase.h"

void ATMananger_DH::Describe(engine::Fields<ATMananger_DH>& f) {
    f.Base<ATBaseMananger>();
}

bool ATMananger_DH::InitSlot(int slot) {
    AT_TaskBase* task = BaseItem(slot);
    if (!task || isAcieveFinish.At(slot, false)) return false;
    task->InitTask();
    return true;
}

void ATMananger_DH::InitTask() {
    NewGuideDataAsset* flags = newguide::Flags();
    if (!newguide::Guide()) {
        ATBaseMananger::InitTask();
        return;
    }
    if (!flags->isEnterDHFirst) {
        if (InitSlot(kFirstVisitSlot)) return;
        // The first visit's task is done already: the first visit is over.
        flags->isEnterDHFirst = true;
        ATBaseMananger::InitTask();
        return;
    }
    if (!flags->isEnterDHSecond) return;  // the second visit only collects hidden items
    if (!flags->isEnterDHThird) {
        if (InitSlot(kThirdVisitSlot)) return;
        flags->isEnterDHThird = true;
        ATBaseMananger::InitTask();
        return;
    }
    ATBaseMananger::InitTask();
}

void ATMananger_DH::InitAllTaskSkipping(int skipSlot) {
    const int count = static_cast<int>(isAcieveFinish.size());
    for (int i = 0; i < count; ++i) {
        if (i == skipSlot) continue;
        AT_TaskBase* task = BaseItem(i);
        if (!task || isAcieveFinish[i]) continue;
        // The guide starts everything while its own task runs: a started
        // task keeps its state (restarting it would show the offer again).
        if (task->isTaskTrigger) continue;
        task->InitTask();
        if (hideMarkList.Contains(i)) CloseGiverMark(i);
    }
}

void ATMananger_DH::InitAllTask() {
    InitAllTaskSkipping(-1);
}

void ATMananger_DH::InitAllTaskExceptTY() {
    InitAllTaskSkipping(kFirstVisitSlot);
}

void ATMananger_DH::InitSKTask() {
    InitSlot(kGrottoSlot);
}

QV_COMPONENT(ATMananger_DH);
