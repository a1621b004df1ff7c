/*
 * Sets up a counted search with three counters.
 */
#include "cities/YCL/AT_IssueTask_HASD_YCL.h"

#include "engine/content/ComponentTypes.h"

void AT_IssueTask_HASD_YCL::Describe(engine::Fields<AT_IssueTask_HASD_YCL>& f) {
    f.Base<AT_CountedRequestTask>();
}

AT_IssueTask_HASD_YCL::AT_IssueTask_HASD_YCL()
    : AT_CountedRequestTask(800, 803, {2, 3, 2}, {},
                            {"工具不见了能帮我找找吗？凿子", "、锤子", "、钎子", "。"}) {}

int AT_IssueTask_HASD_YCL::CounterOfItem(int itemIndex) const {
    if (itemIndex < 0) return -1;
    // Item 1 gives counter 0, item 4 gives 1, item 5 and above give 2; the order matches the
    // constructor's {2, 3, 2}.
    return itemIndex < 2 ? 0 : itemIndex < 5 ? 1 : 2;
}

QV_COMPONENT(AT_IssueTask_HASD_YCL);
