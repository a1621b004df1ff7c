#include "cities/SY/ATMananger_SY.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Node.h"
#include "level/tasks/AT_TaskBase.h"

void ATMananger_SY::Describe(engine::Fields<ATMananger_SY>& f) {
    f.Base<ATBaseMananger>();
}

void ATMananger_SY::InitTask() {
    ATBaseMananger::InitTask();
    if (isAcieveFinish.At(kGateSlot, false)) return;
    // Both were started above; hidden, their givers and items cannot be
    // tapped this visit, whether or not their own souvenirs were taken.
    for (int slot : kGatedSlots)
        if (AT_TaskBase* task = BaseItem(slot)) task->GetNode()->SetActive(false);
}

QV_COMPONENT(ATMananger_SY);
