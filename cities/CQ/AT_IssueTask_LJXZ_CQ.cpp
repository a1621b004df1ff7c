/*
 * Sets up the counted request base with two kinds of item and adds no steps of its own.
 */
#include "cities/CQ/AT_IssueTask_LJXZ_CQ.h"

#include <vector>

#include "engine/content/ComponentTypes.h"

void AT_IssueTask_LJXZ_CQ::Describe(engine::Fields<AT_IssueTask_LJXZ_CQ>& f) {
    f.Base<AT_CountedRequestTask>();
}

// The kind list has one entry per item, eight 0s and six 1s, and must agree with the amounts {8,
// 6}.
AT_IssueTask_LJXZ_CQ::AT_IssueTask_LJXZ_CQ()
    : AT_CountedRequestTask(2626, 2627, {8, 6}, {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1},
                            {"帮我找火锅的配菜吧！毛肚", "，鸭肠"}) {}

QV_COMPONENT(AT_IssueTask_LJXZ_CQ);
