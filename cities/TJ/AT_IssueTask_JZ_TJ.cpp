/*
 * Hands the counted-request base its settings: text ids 2018 and 2019, a target of 4 per kind, and
 * the kind of each item.
 */
#include "cities/TJ/AT_IssueTask_JZ_TJ.h"

#include "engine/content/ComponentTypes.h"

void AT_IssueTask_JZ_TJ::Describe(engine::Fields<AT_IssueTask_JZ_TJ>& f) {
    f.Base<AT_CountedRequestTask>();
}

AT_IssueTask_JZ_TJ::AT_IssueTask_JZ_TJ()
    : AT_CountedRequestTask(kFirstText, kFirstText + 1, {4, 4}, {0, 0, 0, 0, 1, 1, 1, 1},
                            {"今天我要教我的孙女们剪纸手艺，帮我找找剪刀", "和红纸"}) {}

QV_COMPONENT(AT_IssueTask_JZ_TJ);
