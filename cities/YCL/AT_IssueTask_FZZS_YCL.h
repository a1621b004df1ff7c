#pragma once

#include "engine/content/FieldKinds.h"
#include "level/tasks/AT_IssueTask.h"

// The wheel's task: once given, its item (the wheel in the courtyard) opens
// the ten-slot wheel panel, which completes or fails the task.
class AT_IssueTask_FZZS_YCL : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_FZZS_YCL>& f);

    static constexpr int kGameID = 2;

    void InitTask() override;
    // Opens the panel; a tap counts nothing.
    void ClickAchieveItem(int clickItemIndex) override;
};
