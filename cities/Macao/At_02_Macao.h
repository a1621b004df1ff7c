#pragma once

#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "level/tasks/AT_IssueTask.h"

// A find among look-alikes: six true finds complete the task, whatever the
// number of items; a decoy (an index in _confuseIDs) says its line and fails
// the task.
class At_02_Macao : public AT_IssueTask {
public:
    static void Describe(engine::Fields<At_02_Macao>& f);

    static constexpr int kNeeded = 6;
    static constexpr int kDecoyText = 2900;

    void InitTask() override;
    void InitATItem() override;
    void ClickAchieveItem(int index) override;
    void CompleteTask(engine::Vec3 position) override;

    std::vector<int> _confuseIDs;
    std::string _errorStr = "我不是荷官，我只是喜欢这身打扮。";
};
