/*
 * Configures a counted request for three goods needing 3, 2 and 3 items, and maps each item index
 * to its good.
 */
#include "cities/YCL/AT_IssueTask_TTQQ_YCL.h"

#include "engine/content/ComponentTypes.h"

void AT_IssueTask_TTQQ_YCL::Describe(engine::Fields<AT_IssueTask_TTQQ_YCL>& f) {
    f.Base<AT_CountedRequestTask>();
}

AT_IssueTask_TTQQ_YCL::AT_IssueTask_TTQQ_YCL()
    : AT_CountedRequestTask(838, 841, {3, 2, 3}, {},
                            {"家里做酒席需要，木椅", "、木桌", "、木凳", "。"}) {}

int AT_IssueTask_TTQQ_YCL::CounterOfItem(int itemIndex) const {
    if (itemIndex < 0) return -1;
    // Item 4 fails the first test and passes the second, giving good 1.
    return itemIndex < 3 ? 0 : itemIndex < 5 ? 1 : 2;
}

QV_COMPONENT(AT_IssueTask_TTQQ_YCL);
