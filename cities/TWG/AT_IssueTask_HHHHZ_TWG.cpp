/*
 * Supplies a counted request with its texts, its goals and two mappings: from an item to its kind,
 * and from a kind to the counter that holds its tally.
 */
#include "cities/TWG/AT_IssueTask_HHHHZ_TWG.h"

#include "engine/content/ComponentTypes.h"

void AT_IssueTask_HHHHZ_TWG::Describe(engine::Fields<AT_IssueTask_HHHHZ_TWG>& f) {
    f.Base<AT_CountedRequestTask>();
}

AT_IssueTask_HHHHZ_TWG::AT_IssueTask_HHHHZ_TWG()
    : AT_CountedRequestTask(600, 603, {2, 2, 2}, {},
                            {"帮我找找青铜错金当卢模型", "，编钟模型", "，鱼雁宫灯模型",
                             "，它们和桌上的东西长一样。"}) {}

int& AT_IssueTask_HHHHZ_TWG::Counter(int k) {
    switch (k) {
        case 0:
            return danglu;
        case 1:
            return bianzhong;
        // A reference must be returned, so any k besides 0 and 1 gets the third counter.
        default:
            return yuyangong;
    }
}

// Gives the k that Counter takes: item 1 gives 1, item 3 gives 0, item 5 gives 2, and a negative
// index gives -1 for no kind.
int AT_IssueTask_HHHHZ_TWG::CounterOfItem(int itemIndex) const {
    if (itemIndex < 0) return -1;
    if (itemIndex < 2) return 1;
    if (itemIndex < 4) return 0;
    return 2;
}

QV_COMPONENT(AT_IssueTask_HHHHZ_TWG);
