/*
 * Ties a task to the pagoda panel: completion shows the statue's head there and makes the panel's
 * close button uninteractable, and TaskGot makes it interactable again. Both run the base class's
 * step first.
 */
#include "cities/DH/AT_IssueTask_FSS_DH.h"

#include "cities/DH/TC_Game4_2_FengShaTa_DH.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"

void AT_IssueTask_FSS_DH::Describe(engine::Fields<AT_IssueTask_FSS_DH>& f) {
    using T = AT_IssueTask_FSS_DH;
    f.Base<AT_IssueTask>();
    f.Field("tC_Game4_2_FengShaTa_DH", &T::tC_Game4_2_FengShaTa_DH);
    f.Field("isInitDXT", &T::isInitDXT);
}

void AT_IssueTask_FSS_DH::InitATItem() {
    AT_IssueTask::InitATItem();
    isInitDXT = true;
}

void AT_IssueTask_FSS_DH::CompleteTask(engine::Vec3 position) {
    // A completion the base ignores must not lock the pagoda for good.
    const bool wasOver = IsTaskOver();
    AT_IssueTask::CompleteTask(position);
    // A repeated completion stops here, so it cannot lock the button again after TaskGot has
    // released it.
    if (wasOver) return;
    TC_Game4_2_FengShaTa_DH* pagoda = tC_Game4_2_FengShaTa_DH.Get();
    if (!pagoda) {
        engine::Log::Error("AT_IssueTask_FSS_DH: 没有设置塔内面板");
        return;
    }
    if (engine::Node* head = pagoda->diaoxiang_head.Get()) head->SetActive(true);
    SetPagodaCloseActive(false);
}

void AT_IssueTask_FSS_DH::TaskGot() {
    AT_IssueTask::TaskGot();
    SetPagodaCloseActive(true);
}

// A missing panel, close node or Button component ends in no change, so TaskGot can call this
// without checking the handle.
void AT_IssueTask_FSS_DH::SetPagodaCloseActive(bool active) {
    TC_Game4_2_FengShaTa_DH* pagoda = tC_Game4_2_FengShaTa_DH.Get();
    engine::Node* close = pagoda ? pagoda->obj_Close.Get() : nullptr;
    if (engine::Button* b = close ? close->GetComponent<engine::Button>() : nullptr)
        b->SetInteractable(active);
}

QV_COMPONENT(AT_IssueTask_FSS_DH);
