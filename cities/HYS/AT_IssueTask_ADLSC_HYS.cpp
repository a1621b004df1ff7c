/*
 * Sets up a counted request from tables and gives the base class access to one counter for each
 * kind of fruit.
 */
#include "cities/HYS/AT_IssueTask_ADLSC_HYS.h"

#include "engine/content/ComponentTypes.h"

void AT_IssueTask_ADLSC_HYS::Describe(engine::Fields<AT_IssueTask_ADLSC_HYS>& f) {
    f.Base<AT_CountedRequestTask>();
}

// The amounts 2+3+1+2+3 make 11, the length of the table that maps items to kinds: item 5 is kind
// 2, which Counter resolves to hetao.
AT_IssueTask_ADLSC_HYS::AT_IssueTask_ADLSC_HYS()
    : AT_CountedRequestTask(
          1100, 1105, {2, 3, 1, 2, 3}, {0, 0, 1, 1, 1, 2, 3, 3, 4, 4, 4},
          {"有朋友来了，要买石榴", "、青葡萄", "、核桃", "、梨", "、无花果", "。"}) {}

int& AT_IssueTask_ADLSC_HYS::Counter(int k) {
    switch (k) {
        case 0:
            return shiliu;
        case 1:
            return putao;
        case 2:
            return hetao;
        case 3:
            return li;
        default:
            return wuhuaguo;
    }
}

QV_COMPONENT(AT_IssueTask_ADLSC_HYS);
