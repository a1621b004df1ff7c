/*
 * Sets up a counted request for three items whose counters are kept in `item`, in item order.
 */
#include "cities/TWG/AT_IssueTask_WZXB_TWG.h"

#include "engine/content/ComponentTypes.h"

void AT_IssueTask_WZXB_TWG::Describe(engine::Fields<AT_IssueTask_WZXB_TWG>& f) {
    f.Base<AT_CountedRequestTask>();
}

AT_IssueTask_WZXB_TWG::AT_IssueTask_WZXB_TWG()
    : AT_CountedRequestTask(
          614, 617, {1, 1, 1}, {0, 1, 2},
          {"刚刚穿紫色", "、红色", "、橘色", "大褂的阿姨们，说想买我的布，帮我找找她们吧。"}) {}

void AT_IssueTask_WZXB_TWG::OnCreate() {
    AT_CountedRequestTask::OnCreate();
    item.assign(ATelements.size(), 0);
}

// An index past the layout's items falls back to missing_, which keeps the returned reference
// valid.
int& AT_IssueTask_WZXB_TWG::Counter(int k) {
    return k < static_cast<int>(item.size()) ? item[k] : missing_;
}

QV_COMPONENT(AT_IssueTask_WZXB_TWG);
