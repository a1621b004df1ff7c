#pragma once

#include "engine/content/FieldKinds.h"
#include "level/tasks/AT_IssueTask.h"

// Pick the asked-for hat among look-alikes: item 4 is the right one, any
// other fails the task. One pick decides.
class AT_IssueTask_MZLT_HYS : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_MZLT_HYS>& f);

    static constexpr int kRight = 4;
    static constexpr int kWrongReason = 1112;

    void InitTask() override;
    void ClickAchieveItem(int clickItemIndex) override;
};
