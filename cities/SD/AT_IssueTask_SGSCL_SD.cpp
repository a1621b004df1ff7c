/*
 * Describes a request for three kinds, eight items in all, to the counted-request base class.
 */
#include "cities/SD/AT_IssueTask_SGSCL_SD.h"

#include "engine/content/ComponentTypes.h"

void AT_IssueTask_SGSCL_SD::Describe(engine::Fields<AT_IssueTask_SGSCL_SD>& f) {
    f.Base<AT_CountedRequestTask>();
}

AT_IssueTask_SGSCL_SD::AT_IssueTask_SGSCL_SD()
    : AT_CountedRequestTask(
          2312, 2315, {3, 3, 2}, {0, 0, 0, 1, 1, 1, 2, 2},
          {"我是从寿光来的，想看看这里卖的寿光蔬菜质量怎么样？可以去帮我找找吗？番茄", "，甜椒",
           "，密刺黄瓜", "。"}) {}

// Any k other than 0 or 1 gives huanggua, so k must stay within 0 to 2.
int& AT_IssueTask_SGSCL_SD::Counter(int k) {
    return k == 0 ? fanqie : k == 1 ? tianjiao : huanggua;
}

QV_COMPONENT(AT_IssueTask_SGSCL_SD);
