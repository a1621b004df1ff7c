#pragma once

#include <string>

#include "engine/content/FieldKinds.h"
#include "level/tasks/AT_IssueTask.h"

// A find task whose item 0 counts twice: it needs one more than its number
// of items, and its count always shows.
class SZ_AT10 : public AT_IssueTask {
public:
    static void Describe(engine::Fields<SZ_AT10>& f);

    static constexpr int kDoubleItem = 0;

    void ClickAchieveItem(int clickItemIndex) override;
    void AddTaskInfo() override;
    std::string GetTaskCountInfo(bool isAutoAdd) override;
    std::string GetChatStr() override;

private:
    int _clickIndex = -1;
};
