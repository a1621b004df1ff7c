#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "level/tasks/AT_IssueTask.h"

// The ordered find: eight items found group by group, [0, 1], [2], [3],
// [4], [5, 6], [7]; only the current group carries the hint. An item of
// another group loses with a retry offer (from the first group, every item
// back). The last find opens the success window; the task completes when it
// closes.
class AT_IssueTask_TJQHZ_HB : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_TJQHZ_HB>& f);

    static constexpr int kAgainText = 1902;
    static constexpr int kWrongText = 1903;
    static constexpr float kHideAfter = 0.26f;
    static constexpr float kWinAfter = 0.25f;
    static const std::vector<std::vector<int>> kGroups;

    AT_IssueTask_TJQHZ_HB();

    void ClickAchieveItem(int i) override;
    // The success window first; the framework's completion when it closes.
    void CompleteTask(engine::Vec3 position) override;
    // The hint on every item of group `index`.
    void OpenTipsEffects(int index);

    std::vector<std::vector<int>> result;
    std::vector<int> round;  // items left in each group
    int nowPos = 0;          // the current group

protected:
    void BeforeTriggerChat(ATTriggerChatModel& bubble) override;

private:
    void Retry();
    bool InGroup(int group, int i) const;

    bool losing_ = false;  // a wrong item's pop-ups are open
};
