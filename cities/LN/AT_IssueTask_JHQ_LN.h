#pragma once

#include "engine/content/FieldKinds.h"
#include "level/tasks/AT_IssueTask.h"

// The unlucky find: the frame's find, but each find draws 0 to 9, and a 0
// fails the whole task (the failure pop-up with text 2547, then the task
// fails) without counting the item.
class AT_IssueTask_JHQ_LN : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_JHQ_LN>& f);

    static constexpr int kUnluckyText = 2547;
    static constexpr int kDraws = 10;

    void ClickAchieveItem(int index) override;
};
