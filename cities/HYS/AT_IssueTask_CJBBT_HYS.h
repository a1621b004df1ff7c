#pragma once

#include "engine/content/FieldKinds.h"
#include "level/tasks/AT_IssueTask.h"

// The date giver (gameID 0): once asked, a tap on its item opens the date
// picker, which completes or fails the task and switches the item off.
class AT_IssueTask_CJBBT_HYS : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_CJBBT_HYS>& f);

    static constexpr int kGameID = 0;

    // Opens the panel; no sound, nothing counted.
    void ClickAchieveItem(int clickItemIndex) override;
};
