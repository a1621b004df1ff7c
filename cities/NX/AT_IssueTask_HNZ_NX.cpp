/*
 * Hands the two-kind base a first text number, the counts of three and the request line in three
 * pieces, set around the two kinds; the class adds no behaviour.
 */
#include "cities/NX/AT_IssueTask_HNZ_NX.h"

#include "engine/content/ComponentTypes.h"

void AT_IssueTask_HNZ_NX::Describe(engine::Fields<AT_IssueTask_HNZ_NX>& f) {
    f.Base<AT_TwoKindRequest_NX>();
}

AT_IssueTask_HNZ_NX::AT_IssueTask_HNZ_NX()
    : AT_TwoKindRequest_NX({1604,
                            3,
                            3,
                            3,
                            false,
                            {"今天我要去给未婚妻家送上催妆礼，需要蒸饼", "、羊肉",
                             ",它们都用碗装起来了，帮我找找吧。"}}) {}

QV_COMPONENT(AT_IssueTask_HNZ_NX);
