/*
 * Runs the base task set-up, then shows the pole's node when the pole's slot is already finished.
 */
#include "cities/TT/ATBaseMananger_TT.h"

#include "cities/TT/AT_IssueTask_MB_TT.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"
#include "foundation/PXUtils.h"

void ATBaseMananger_TT::Describe(engine::Fields<ATBaseMananger_TT>& f) {
    f.Base<ATBaseMananger>();
}

void ATBaseMananger_TT::InitTask() {
    ATBaseMananger::InitTask();
    // The porter carries his pole on later visits too.
    if (isAcieveFinish.At(kPoleSlot, false)) {
        // The cast gives null both for an empty slot and for a task of another type, so either
        // ends in the logged error.
        auto* pole = dynamic_cast<AT_IssueTask_MB_TT*>(BaseItem(kPoleSlot));
        if (!pole) {
            engine::Log::Error("ATBaseMananger_TT: 槽位10不是扁担任务");
            return;
        }
        if (engine::Node* biandan = pole->biandan.Get()) PXUtils::Show(biandan);
    }
}

QV_COMPONENT(ATBaseMananger_TT);
