#pragma once

#include "engine/content/FieldKinds.h"
#include "level/tasks/AT_IssueTask.h"

// A giver find task whose items pop up and hide by themselves
// (AT_TaskItem_MZWW_HGSPB); a found item stops moving.
class AT_IssueTask_MZWW_HGSPB : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_MZWW_HGSPB>& f);

    void ClickAchieveItem(int index) override;
};
