#pragma once

#include "engine/content/FieldKinds.h"
#include "level/tasks/AT_IssueTask.h"

// A giver find task whose items must be found in their list order: an item
// found out of turn fails the task at once (the failure pop-up, no retry),
// and the giver keeps that reason as its failure line.
class AT_IssueTask_WL_TT : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_WL_TT>& f);

    static constexpr int kFailText = 1218;

    void ClickAchieveItem(int clickItemIndex) override;

    int clickIdx = 0;  // the item to find next

private:
    bool isFailing_ = false;  // out of turn: later taps wait for the pop-up's end
};
