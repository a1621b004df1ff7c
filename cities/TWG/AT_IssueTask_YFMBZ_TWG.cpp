/*
 * Sets up a counted request with two counters, needing 2 and 3 items, and ties showObj to its
 * state: hidden at each start, shown on completion.
 */
#include "cities/TWG/AT_IssueTask_YFMBZ_TWG.h"

#include "engine/content/ComponentTypes.h"

void AT_IssueTask_YFMBZ_TWG::Describe(engine::Fields<AT_IssueTask_YFMBZ_TWG>& f) {
    f.Base<AT_CountedRequestTask>();
    f.Field("showObj", &AT_IssueTask_YFMBZ_TWG::showObj);
}

AT_IssueTask_YFMBZ_TWG::AT_IssueTask_YFMBZ_TWG()
    : AT_CountedRequestTask(618, 620, {2, 3}, {}, {"造纸工具还差竹帘", "，舂桶", "。"}) {}

int AT_IssueTask_YFMBZ_TWG::CounterOfItem(int itemIndex) const {
    if (itemIndex < 0) return -1;
    return itemIndex < 2 ? 0 : 1;
}

void AT_IssueTask_YFMBZ_TWG::InitTask() {
    AT_CountedRequestTask::InitTask();
    if (engine::Node* n = showObj.Get()) n->SetActive(false);
}

void AT_IssueTask_YFMBZ_TWG::CompleteTask(engine::Vec3 position) {
    // Taken before the base call, which ends the task; read afterwards it would keep showObj
    // hidden on the first completion too.
    const bool wasOver = IsTaskOver();
    AT_CountedRequestTask::CompleteTask(position);
    if (wasOver) return;
    if (engine::Node* n = showObj.Get()) n->SetActive(true);
}

QV_COMPONENT(AT_IssueTask_YFMBZ_TWG);
