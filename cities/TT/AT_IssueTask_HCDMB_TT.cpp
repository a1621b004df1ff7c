/*
 * Sets up a counted request with five kinds, one of each; the base class gets the texts, amounts
 * and item order, and reaches the totals through Counter.
 */
#include "cities/TT/AT_IssueTask_HCDMB_TT.h"

#include "engine/content/ComponentTypes.h"

void AT_IssueTask_HCDMB_TT::Describe(engine::Fields<AT_IssueTask_HCDMB_TT>& f) {
    f.Base<AT_CountedRequestTask>();
}

// Counters in shown order: zft, hh, fy, hl, lm.
AT_IssueTask_HCDMB_TT::AT_IssueTask_HCDMB_TT()
    : AT_CountedRequestTask(1207, 1212, {1, 1, 1, 1, 1}, {1, 0, 4, 2, 3},
                            {"过节了，准备要做五色糯米饭了，首先要染色，能帮我去找找紫蕃藤",
                             "、黄花", "、枫叶", "、红蓝", "、糯米", "吗？"}) {}

// k is the place in the shown order, not the item's index: item 0 maps to 1 in the constructor's
// list and so counts in hh.
int& AT_IssueTask_HCDMB_TT::Counter(int k) {
    switch (k) {
        case 0:
            return zft;
        case 1:
            return hh;
        case 2:
            return fy;
        case 3:
            return hl;
        default:
            return lm;
    }
}

QV_COMPONENT(AT_IssueTask_HCDMB_TT);
