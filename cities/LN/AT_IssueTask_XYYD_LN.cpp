/*
 * Keeps a separate find count for each herb. CounterOfItem turns a found item into a herb number
 * and Counter turns that number into the field holding its count, so both must keep the same herb
 * order as the text pieces in the constructor.
 */
#include "cities/LN/AT_IssueTask_XYYD_LN.h"

#include "engine/content/ComponentTypes.h"

void AT_IssueTask_XYYD_LN::Describe(engine::Fields<AT_IssueTask_XYYD_LN>& f) {
    f.Base<AT_CountedRequestTask>();
}

AT_IssueTask_XYYD_LN::AT_IssueTask_XYYD_LN()
    : AT_CountedRequestTask(
          kFirstText, kLastText, std::vector<int>(kHerbs, 2), {},
          {"我还差几味药材，人参", "、细辛", "、五味子", "、天麻", "、山楂", "、锦灯笼", "。"}) {}

// The default case also takes 5, the last herb.
int& AT_IssueTask_XYYD_LN::Counter(int k) {
    switch (k) {
        case 0:
            return renshen;
        case 1:
            return xixin;
        case 2:
            return wuweizi;
        case 3:
            return tianma;
        case 4:
            return shanzha;
        default:
            return jindenglong;
    }
}

// Item 7 gives 7 / 2 = 3, which Counter maps to tianma; item 12 gives -1.
int AT_IssueTask_XYYD_LN::CounterOfItem(int itemIndex) const {
    // Items 12 and above count towards the end but for no herb.
    return itemIndex >= 0 && itemIndex < 2 * kHerbs ? itemIndex / 2 : -1;
}

QV_COMPONENT(AT_IssueTask_XYYD_LN);
