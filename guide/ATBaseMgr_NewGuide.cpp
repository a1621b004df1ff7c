/*
 * Starts the tutorial's tasks, passing over an empty slot and a task whose guide flag is already
 * set; without a flags asset both tasks count as not yet taken.
 */
#include "guide/ATBaseMgr_NewGuide.h"

#include "engine/content/ComponentTypes.h"
#include "guide/NewGuideShared.h"
#include "level/tasks/AT_TaskBase.h"

void ATBaseMgr_NewGuide::Describe(engine::Fields<ATBaseMgr_NewGuide>& f) {
    f.Base<ATBaseMananger>();
}

void ATBaseMgr_NewGuide::InitTask() {
    NewGuideDataAsset* flags = newguide::Flags();
    const bool taken[] = {flags && flags->isCompleteNewGuideBase1,
                          flags && flags->isCompleteNewGuideBase2};
    for (int slot = 0; slot < 2; ++slot)
        if (AT_TaskBase* task = BaseItem(slot); task && !taken[slot]) task->InitTask();
}

QV_COMPONENT(ATBaseMgr_NewGuide);
