/*
 * Supplies the counted request task with its texts, amounts and order, and lends it one named
 * counter per tool.
 */
#include "cities/NMG/AT_IssueTask_MGHP_NMG.h"

#include "engine/content/ComponentTypes.h"

void AT_IssueTask_MGHP_NMG::Describe(engine::Fields<AT_IssueTask_MGHP_NMG>& f) {
    f.Base<AT_CountedRequestTask>();
}

// Items 0 to 4 are the hammer, the cowhide, the paints, the brushes and the knife.
AT_IssueTask_MGHP_NMG::AT_IssueTask_MGHP_NMG()
    : AT_CountedRequestTask(
          412, 417, {1, 1, 1, 1, 1}, {3, 0, 1, 2, 4},
          {"帮我找齐做皮画的工具：牛皮", "、油彩", "、刷子", "、锤子", "、皮雕刀", "。"}) {}

// The index follows the request, not the items: the hammer is item 0 but fourth in the request, so
// k = 3 gives cz.
int& AT_IssueTask_MGHP_NMG::Counter(int k) {
    switch (k) {
        case 0:
            return np;
        case 1:
            return yc;
        case 2:
            return sz;
        case 3:
            return cz;
        default:
            return pdd;
    }
}

QV_COMPONENT(AT_IssueTask_MGHP_NMG);
