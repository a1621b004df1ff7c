/*
 * Feeds the counted-request base with the banquet's texts, counts and item kinds.
 */
#include "cities/YN/AT_IssueTask_YQ_YN.h"

#include "engine/content/ComponentTypes.h"

void AT_IssueTask_YQ_YN::Describe(engine::Fields<AT_IssueTask_YQ_YN>& f) {
    f.Base<AT_CountedRequestTask>();
}

AT_IssueTask_YQ_YN::AT_IssueTask_YQ_YN()
    : AT_CountedRequestTask(kFirstText, kLastText, {2, 2, 2, 3, 2}, {4, 4, 2, 2, 3, 3, 3, 1, 1},
                            {"明天就要摆长街宴了，可是还差一点食材，你帮我找找吧。还需要猪肉",
                             "，鱼", "，鸡", "，鸭", "，黄糯米"}) {}

// The kind table passed above ends at item 8, so 9 and 10 are answered here: item 8 gives 1, item
// 9 gives 0.
int AT_IssueTask_YQ_YN::CounterOfItem(int itemIndex) const {
    return itemIndex >= kFirstPork ? 0 : AT_CountedRequestTask::CounterOfItem(itemIndex);
}

QV_COMPONENT(AT_IssueTask_YQ_YN);
