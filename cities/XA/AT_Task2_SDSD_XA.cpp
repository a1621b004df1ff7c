/*
 * On acceptance, blocks other panels, then opens its own panel and lifts the block in one delayed
 * callback.
 */
#include "cities/XA/AT_Task2_SDSD_XA.h"

#include "cities/XA/LevelMananger_XA.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "foundation/PXTimes.h"

void AT_Task2_SDSD_XA::Describe(engine::Fields<AT_Task2_SDSD_XA>& f) {
    f.Base<AT_IssueTask>();
}

void AT_Task2_SDSD_XA::TriggerTask() {
    AT_TaskBase::TriggerTask();
    auto* level = dynamic_cast<LevelMananger_XA*>(LevelSceneMananger::Instance());
    // Without this level type neither the block nor the delayed opening starts.
    if (!level) {
        engine::Log::Error("AT_Task2_SDSD_XA: 关卡管理不是LevelMananger_XA");
        return;
    }
    level->isCanOpenOtherTC = false;
    // The level may be gone when the delay ends, so the callback keeps a handle and checks it.
    engine::Handle<LevelMananger_XA> h(level);
    PXTimes::AddTime(kOpenDelay, engine::Guard(this, [h] {
                         LevelMananger_XA* lv = h.Get();
                         if (!lv) return;
                         lv->Click_OpenGamePanel(kGameID);
                         lv->isCanOpenOtherTC = true;
                     }));
}

QV_COMPONENT(AT_Task2_SDSD_XA);
