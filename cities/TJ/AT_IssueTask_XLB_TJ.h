#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "level/tasks/AT_IssueTask.h"

// The crosstalk audience: seven people (items 0 to 6) standing in six
// groups, each group marked by an item of its own (item 7 + group); a
// group's marker leaves once all its people are found. Only the people count.
class AT_IssueTask_XLB_TJ : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_XLB_TJ>& f);

    static constexpr int kPeople = 7;
    static constexpr int kFirstMarker = 7;

    void InitTask() override;
    void InitATItem() override;
    // The group of person `index`.
    static int SwitchNum(int index);

    // People not yet found, by group.
    std::vector<std::vector<int>> containsPeople{{0}, {1}, {2}, {3, 4}, {5}, {6}};

protected:
    // The found person leaves its group; an emptied group's marker flies off.
    void OnItemCounted(AT_TaskItem& item, int clickItemIndex) override;
};
