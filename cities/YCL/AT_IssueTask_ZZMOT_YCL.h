#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "level/tasks/AT_IssueTask.h"

// Turning items: each tap turns an item a quarter turn clockwise in 1 s; the
// task completes when every item stands half a turn from its start. Turns
// are counted per item (mod 4), so rounding in the angles cannot keep the
// task from completing.
class AT_IssueTask_ZZMOT_YCL : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_ZZMOT_YCL>& f);

    static constexpr float kQuarter = -90.0f;
    static constexpr float kTurnSeconds = 1.0f;
    static constexpr int kDoneQuarters = 2;

    void InitTask() override;
    void ClickAchieveItem(int clickItemIndex) override;

    // Quarter turns item i has made from its start, mod 4 (0 when absent).
    int Quarters(int i) const;

private:
    std::vector<int> quarters_;
};
