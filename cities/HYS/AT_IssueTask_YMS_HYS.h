#pragma once

#include "engine/content/FieldKinds.h"
#include "level/tasks/AT_IssueTask.h"

// Five real finds among seven items: items 5 and 6 are decoys, and tapping
// one fails the task whatever was found before.
class AT_IssueTask_YMS_HYS : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_YMS_HYS>& f);

    static constexpr int kCount = 5;
    static constexpr int kFirstDecoy = 5, kLastDecoy = 6;
    static constexpr int kDecoyReason = 1124;

    void InitTask() override;
    void ClickAchieveItem(int clickItemIndex) override;
};
