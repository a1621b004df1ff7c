#include "cities/HGSPB/ATBaseMananger_HGSPB.h"

#include <string>

#include "cities/HGSPB/AT_BaseTask_XS_HGSPB.h"
#include "cities/HGSPB/AT_IssueTask_LS_HGSPB.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"

void ATBaseMananger_HGSPB::Describe(engine::Fields<ATBaseMananger_HGSPB>& f) {
    f.Base<ATBaseMananger>();
    f.Field("ls_comp", &ATBaseMananger_HGSPB::ls_comp);
}

void ATBaseMananger_HGSPB::InitTask() {
    ATBaseMananger::InitTask();
    CustomFunction();
    // The merge task sets itself up on every load, also when its slot is done
    // (then it only leaves its button without an action).
    if (auto* merge = dynamic_cast<AT_BaseTask_XS_HGSPB*>(BaseItem(kMergeSlot)))
        merge->Init();
    else
        engine::Log::Error("黄果树: 任务" + std::to_string(kMergeSlot) + "不是香水任务");
}

void ATBaseMananger_HGSPB::CustomFunction() {
    if (!isAcieveFinish.At(kFishingSlot, false)) return;
    AT_IssueTask_LS_HGSPB* headscarf = ls_comp.Get();
    if (!headscarf) {
        engine::Log::Error("黄果树: 没有配置头帕任务 ls_comp");
        return;
    }
    headscarf->ShowItem(kLastHeadscarfItem);
}

QV_COMPONENT(ATBaseMananger_HGSPB);
