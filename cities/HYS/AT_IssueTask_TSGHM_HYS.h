#pragma once

#include "engine/content/FieldKinds.h"
#include "level/tasks/AT_IssueTask.h"

// The picture giver (gameID 1): once asked, a tap on its item opens the direction
// panel, which completes or fails the task and switches the item off.
class AT_IssueTask_TSGHM_HYS : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_TSGHM_HYS>& f);

    static constexpr int kGameID = 1;

    // Opens the panel; no sound, nothing counted.
    void ClickAchieveItem(int clickItemIndex) override;
};
