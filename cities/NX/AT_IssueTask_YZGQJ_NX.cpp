/*
 * Configures the two-kind request: the split at 3 makes items 0 to 2 the low kind, and lowFirst
 * false shows the other kind's count first.
 */
#include "cities/NX/AT_IssueTask_YZGQJ_NX.h"

#include "engine/content/ComponentTypes.h"

void AT_IssueTask_YZGQJ_NX::Describe(engine::Fields<AT_IssueTask_YZGQJ_NX>& f) {
    f.Base<AT_TwoKindRequest_NX>();
}

AT_IssueTask_YZGQJ_NX::AT_IssueTask_YZGQJ_NX()
    : AT_TwoKindRequest_NX({1618,
                            3,
                            3,
                            3,
                            false,
                            {"来到我的地盘，得帮我做点事，找到柳叶镖", "、柳叶刀", "，给我。"}}) {}

QV_COMPONENT(AT_IssueTask_YZGQJ_NX);
