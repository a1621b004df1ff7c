/*
 * Sets up a counted request for two kinds of item, leaving the counting to the base class and
 * lending it count_ele through Counter.
 */
#include "cities/AH/AT_IssueTask_XZZZZ_AH.h"

#include "engine/content/ComponentTypes.h"

void AT_IssueTask_XZZZZ_AH::Describe(engine::Fields<AT_IssueTask_XZZZZ_AH>& f) {
    f.Base<AT_CountedRequestTask>();
}

// The totals {6, 4} have to match the six zeros and four ones in the kind list.
AT_IssueTask_XZZZZ_AH::AT_IssueTask_XZZZZ_AH()
    : AT_CountedRequestTask(
          kFirstText, kLastText, {6, 4}, {0, 0, 0, 0, 0, 0, 1, 1, 1, 1},
          {"宣纸作为文房四宝之一，其制作工序有100多道，首先要找寻原材料，沙田稻草", "、青檀树皮",
           "。"}) {}

QV_COMPONENT(AT_IssueTask_XZZZZ_AH);
