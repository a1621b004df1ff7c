/*
 * Counts found people and sends off a group's marker when the group is empty. InitATItem gives
 * only the people a click binding; OnItemCounted then maps each find to its group with SwitchNum
 * and strikes it from containsPeople, the record of who is still missing.
 */
#include "cities/TJ/AT_IssueTask_XLB_TJ.h"

#include <algorithm>

#include "cities/TJ/TJSteps.h"
#include "engine/content/ComponentTypes.h"

void AT_IssueTask_XLB_TJ::Describe(engine::Fields<AT_IssueTask_XLB_TJ>& f) {
    f.Base<AT_IssueTask>();
    f.Field("containsPeople", &AT_IssueTask_XLB_TJ::containsPeople);
}

void AT_IssueTask_XLB_TJ::InitTask() {
    AT_IssueTask::InitTask();
    // The markers are items too, but only the people are counted.
    setCount = kPeople;
}

void AT_IssueTask_XLB_TJ::InitATItem() {
    for (int i = 0; i < static_cast<int>(ATelements.size()); ++i) {
        AT_TaskItem* item = TakeItem(i);
        if (!item) continue;
        if (i < kFirstMarker) {
            item->isShowTipsEffect = true;
            tjsteps::SetBox(item->ElementContent(), true);
            BindItemClick(i);
        } else {
            item->isShowTipsEffect = false;
            item->Init_Chat(false, "");
            tjsteps::SetBox(item->ElementContent(), true);
        }
    }
}

int AT_IssueTask_XLB_TJ::SwitchNum(int index) {
    // Persons 3 and 4 share group 3, so after them the group is one lower: 5 gives 4, 6 gives 5.
    switch (index) {
        case 0:
        case 1:
        case 2:
            return index;
        case 3:
        case 4:
            return 3;
        case 5:
            return 4;
        default:
            return 5;
    }
}

void AT_IssueTask_XLB_TJ::OnItemCounted(AT_TaskItem& item, int clickItemIndex) {
    AT_IssueTask::OnItemCounted(item, clickItemIndex);
    const int g = SwitchNum(clickItemIndex);
    if (g < 0 || g >= static_cast<int>(containsPeople.size())) return;
    std::vector<int>& group = containsPeople[g];
    auto it = std::find(group.begin(), group.end(), clickItemIndex);
    // A person already struck off stops here, so a marker is not sent off twice.
    if (it == group.end()) return;
    group.erase(it);
    if (!group.empty()) return;
    // Finding 3 leaves {4} and the marker stays; finding 4 empties the group and item 7 + 3 = 10
    // leaves.
    if (AT_TaskItem* marker = ItemAt(kFirstMarker + g))
        marker->TaskMoveUp({0, 0, 0}, false, nullptr);
}

QV_COMPONENT(AT_IssueTask_XLB_TJ);
