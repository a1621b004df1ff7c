/*
 * Extends the base manager's task start with five hooks, each run through one helper that checks
 * the slot's class before calling.
 */
#include "cities/AH/ATBaseMananger_AH.h"

#include <string>
#include <typeinfo>

#include "cities/AH/AT_IssueTask_LAGP_AH.h"
#include "cities/AH/AT_IssueTask_WFSP_AH.h"
#include "cities/AH/AT_IssueTask_XZSJQ_AH.h"
#include "cities/AH/AT_IssueTask_XZ_AH.h"
#include "cities/AH/AT_TaskBase_TWWYJ_AH.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"

void ATBaseMananger_AH::Describe(engine::Fields<ATBaseMananger_AH>& f) {
    f.Base<ATBaseMananger>();
}

// T is deduced from the hook passed in, so each call in InitTask also states the class its slot
// must hold.
template <class T>
void ATBaseMananger_AH::RunHook(int slot, void (T::*hook)()) {
    AT_TaskBase* task = BaseItem(slot);
    // Casting null yields null, so an empty slot is logged like a wrong class.
    if (T* typed = dynamic_cast<T*>(task)) {
        (typed->*hook)();
        return;
    }
    engine::Log::Error("安徽任务槽" + std::to_string(slot) + "不是预期的任务类型，跳过加载钩子");
}

void ATBaseMananger_AH::InitTask() {
    ATBaseMananger::InitTask();
    RunHook(0, &AT_IssueTask_WFSP_AH::InitWFSP);
    RunHook(1, &AT_IssueTask_XZ_AH::InitXZ);
    RunHook(7, &AT_IssueTask_LAGP_AH::InitLAGP);
    RunHook(11, &AT_TaskBase_TWWYJ_AH::InitTWWYJ);
    RunHook(13, &AT_IssueTask_XZSJQ_AH::InitXZJSQ);
}

QV_COMPONENT(ATBaseMananger_AH);
