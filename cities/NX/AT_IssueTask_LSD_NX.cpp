/*
 * Hands the two-kind base its first text number, the counts of five and the three pieces of the
 * request.
 */
#include "cities/NX/AT_IssueTask_LSD_NX.h"

#include "engine/content/ComponentTypes.h"

void AT_IssueTask_LSD_NX::Describe(engine::Fields<AT_IssueTask_LSD_NX>& f) {
    f.Base<AT_TwoKindRequest_NX>();
}

AT_IssueTask_LSD_NX::AT_IssueTask_LSD_NX()
    : AT_TwoKindRequest_NX(
          {1611, 5, 5, 5, false, {"听说胡杨", "、红柳", "对保护环境有很好的效果。"}}) {}

QV_COMPONENT(AT_IssueTask_LSD_NX);
