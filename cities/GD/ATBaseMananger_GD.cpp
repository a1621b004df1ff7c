/*
 * Restores the finished looks of two slots after the base has set the tasks up.
 */
#include "cities/GD/ATBaseMananger_GD.h"

#include "cities/GD/AT_Task04_YYJB_GD.h"
#include "cities/GD/AT_Task12_FSJZ_GD.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"
#include "level/NodeSteps.h"

void ATBaseMananger_GD::Describe(engine::Fields<ATBaseMananger_GD>& f) {
    f.Base<ATBaseMananger>();
}

void ATBaseMananger_GD::InitTask() {
    ATBaseMananger::InitTask();
    // At falls back to false, so a slot without a saved entry counts as unfinished.
    if (isAcieveFinish.At(kCrutchSlot, false)) {
        if (auto* crutch = dynamic_cast<AT_Task12_FSJZ_GD*>(BaseItem(kCrutchSlot)))
            nodesteps::SetShown(crutch->obj_ShouZhang, true);
        else
            engine::Log::Error("ATBaseMananger_GD: 槽位12不是拐杖任务");
    }
    if (isAcieveFinish.At(kCupSlot, false)) {
        if (auto* room = dynamic_cast<AT_Task04_YYJB_GD*>(BaseItem(kCupSlot)))
            nodesteps::SetShown(room->obj_Beizi, true);
        else
            engine::Log::Error("ATBaseMananger_GD: 槽位4不是音乐室任务");
    }
}

QV_COMPONENT(ATBaseMananger_GD);
