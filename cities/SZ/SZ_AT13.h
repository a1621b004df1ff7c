#pragma once

#include <array>
#include <string>

#include "engine/content/FieldKinds.h"
#include "level/tasks/AT_IssueTask.h"

// A find task whose items 1 and 2 are two halves of one thing: while one
// half is found the count reads "n.5/", and the total shown is one less than
// the number of items.
class SZ_AT13 : public AT_IssueTask {
public:
    static void Describe(engine::Fields<SZ_AT13>& f);

    void ClickAchieveItem(int clickItemIndex) override;
    std::string GetTaskCountInfo(bool isAutoAdd) override;
    std::string GetChatStr() override;
    int GetClickIndexCount() const;

private:
    std::string CountText();

    std::array<bool, 2> _clickBridsCount{};
    int _clickIndex = -1;
};
