/*
 * Sets up a counted request for three kinds of item and gives the base access to their counters.
 */
#include "cities/SD/AT_IssueTask_LFYZS_SD.h"

#include "engine/content/ComponentTypes.h"

void AT_IssueTask_LFYZS_SD::Describe(engine::Fields<AT_IssueTask_LFYZS_SD>& f) {
    f.Base<AT_CountedRequestTask>();
}

// Each kind appears in the second list as often as the first list says: 0 three times, 1 and 2
// twice.
AT_IssueTask_LFYZS_SD::AT_IssueTask_LFYZS_SD()
    : AT_CountedRequestTask(2308, 2311, {3, 2, 2}, {0, 0, 0, 1, 1, 2, 2},
                            {"来山东一定要吃海鲜啊！对虾", "，扇贝", "，海参", "。"}) {}

int& AT_IssueTask_LFYZS_SD::Counter(int k) {
    return k == 0 ? duixia : k == 1 ? baoyu : haishen;
}

QV_COMPONENT(AT_IssueTask_LFYZS_SD);
