/*
 * Sets up a counted request for four props and translates between the bubble's order and the
 * stored counts.
 */
#include "cities/HZ/AT_IssueTask_DJJS_HZ.h"

#include "cities/HZ/HZSteps.h"
#include "engine/content/ComponentTypes.h"

void AT_IssueTask_DJJS_HZ::Describe(engine::Fields<AT_IssueTask_DJJS_HZ>& f) {
    f.Base<AT_CountedRequestTask>();
}

AT_IssueTask_DJJS_HZ::AT_IssueTask_DJJS_HZ()
    : AT_CountedRequestTask(1800, 1804, {1, 1, 1, 1}, {},
                            {"《白娘子》第一百八十幕马上开拍了,道具呢？道具呢！道具蛇", "、法海帽",
                             "、白头纱", "、还有金钵", "，快快快！"}) {}

// k is a place in the bubble: place 0 leads to entry 1, the hat, and place 2 to entry 0, the
// snake.
int& AT_IssueTask_DJJS_HZ::Counter(int k) {
    return count_ele[static_cast<size_t>(kShown[static_cast<size_t>(k)])];
}

int AT_IssueTask_DJJS_HZ::CounterOfItem(int itemIndex) const {
    return hzsteps::ShownPlaceOfItem(kShown, itemIndex);
}

QV_COMPONENT(AT_IssueTask_DJJS_HZ);
