/*
 * Sets up a counted request whose counters live in `item`, one per task item, reached through
 * kOrder because the sentence names item 3 first.
 */
#include "cities/TWG/AT_IssueTask_NCCBH_TWG.h"

#include "engine/content/ComponentTypes.h"

void AT_IssueTask_NCCBH_TWG::Describe(engine::Fields<AT_IssueTask_NCCBH_TWG>& f) {
    f.Base<AT_CountedRequestTask>();
}

namespace {

// Sentence counter k counts task item kOrder[k].
constexpr int kOrder[] = {3, 0, 1, 2};

}  // namespace

// The list {1, 2, 3, 0} is the inverse of kOrder: item 0 pairs with 1, and kOrder[1] is 0.
AT_IssueTask_NCCBH_TWG::AT_IssueTask_NCCBH_TWG()
    : AT_CountedRequestTask(606, 610, {1, 1, 1, 1}, {1, 2, 3, 0},
                            {"想找兰花", "、迎客松", "、孔雀", "、仙鹤", "来参考参考。"}) {}

void AT_IssueTask_NCCBH_TWG::OnCreate() {
    AT_CountedRequestTask::OnCreate();
    item.assign(ATelements.size(), 0);
}

int& AT_IssueTask_NCCBH_TWG::Counter(int k) {
    const int i = kOrder[k];
    return i < static_cast<int>(item.size()) ? item[i] : missing_;
}

QV_COMPONENT(AT_IssueTask_NCCBH_TWG);
