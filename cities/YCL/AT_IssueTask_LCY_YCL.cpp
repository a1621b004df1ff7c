/*
 * Sets up a counted request in which every good is found exactly once, with good k counted by item
 * k. The base class runs the request; this class supplies the texts, the needed amounts and the
 * counters.
 */
#include "cities/YCL/AT_IssueTask_LCY_YCL.h"

#include <utility>

#include "engine/content/ComponentTypes.h"

void AT_IssueTask_LCY_YCL::Describe(engine::Fields<AT_IssueTask_LCY_YCL>& f) {
    f.Base<AT_CountedRequestTask>();
}

AT_IssueTask_LCY_YCL::AT_IssueTask_LCY_YCL()
    : AT_IssueTask_LCY_YCL(829, 832, 3, {"文房四宝，还差宣纸", "、毛笔", "、黑墨", "三宝。"}) {}

AT_IssueTask_LCY_YCL::AT_IssueTask_LCY_YCL(int firstText, int lastText, int kinds,
                                           std::vector<std::string> defaults)
    : AT_CountedRequestTask(
          firstText, lastText, std::vector<int>(kinds, 1),
          [kinds] {
              // Good i belongs to item i: three kinds give {0, 1, 2}.
              std::vector<int> own(kinds);
              for (int i = 0; i < kinds; ++i) own[i] = i;
              return own;
          }(),
          std::move(defaults)) {}

void AT_IssueTask_LCY_YCL::OnCreate() {
    AT_CountedRequestTask::OnCreate();
    // Until this has run, item is empty and Counter returns missing_ for every k.
    item.assign(ATelements.size(), 0);
}

int& AT_IssueTask_LCY_YCL::Counter(int k) {
    // A layout with fewer items than goods shows the missing ones at 0.
    return k >= 0 && k < static_cast<int>(item.size()) ? item[k] : missing_;
}

QV_COMPONENT(AT_IssueTask_LCY_YCL);
