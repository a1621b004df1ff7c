/*
 * Sets up a counted request with three counters of two finds each and maps the items onto them.
 */
#include "cities/HYS/AT_IssueTask_SMYP_HYS.h"

#include "engine/content/ComponentTypes.h"

void AT_IssueTask_SMYP_HYS::Describe(engine::Fields<AT_IssueTask_SMYP_HYS>& f) {
    f.Base<AT_CountedRequestTask>();
    f.Field("aT_IssueTask_XJDT_HYS", &AT_IssueTask_SMYP_HYS::aT_IssueTask_XJDT_HYS);
}

AT_IssueTask_SMYP_HYS::AT_IssueTask_SMYP_HYS()
    : AT_CountedRequestTask(1113, 1116, {2, 2, 2}, {},
                            {"我的乐器丢了帮我找找吧！热瓦普", "、卡龙琴", "、达甫", "。"}) {}

// Item 3 gives 1, the kalongqin counter; a negative index gives -1, no counter.
int AT_IssueTask_SMYP_HYS::CounterOfItem(int itemIndex) const {
    if (itemIndex < 0) return -1;
    return itemIndex < 2 ? 0 : itemIndex < 4 ? 1 : 2;
}

QV_COMPONENT(AT_IssueTask_SMYP_HYS);
