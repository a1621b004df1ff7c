/*
 * Keeps a found count per kind beside the base task's own item handling and renders it for the
 * giver's bubble. A tap's flat item index is mapped to a kind by running over _itemNeedCount, so
 * the items must stay grouped in that order.
 */
#include "cities/Macao/MacaoKindFindTask.h"

#include <utility>

#include "engine/content/ComponentTypes.h"
#include "foundation/PXUtils.h"
#include "level/StrCutLine.h"
#include "level/tasks/GiverTaskSteps.h"

namespace {
constexpr const char* kCountColour = "8C1111";
}  // namespace

void MacaoKindFindTask::Describe(engine::Fields<MacaoKindFindTask>& f) {
    using T = MacaoKindFindTask;
    f.Base<AT_IssueTask>();
    f.Field("_itemNeedCount", &T::_itemNeedCount);
}

MacaoKindFindTask::MacaoKindFindTask(int firstText, std::vector<std::string> names)
    : _chatStrs(std::move(names)), firstText_(firstText) {}

void MacaoKindFindTask::InitTask() {
    givertask::LoadTexts(_chatStrs, firstText_);
    // One zero per kind, set before the base starts the task, so a restarted task begins counting
    // afresh.
    _itemCounts.assign(_itemNeedCount.size(), 0);
    AT_IssueTask::InitTask();
}

void MacaoKindFindTask::ClickAchieveItem(int index) {
    // Counted before the base handles the tap, so a text requested during that handling already
    // includes this item; taps outside a live task count nothing.
    if (IsTaskLive()) SetItemCount(index);
    AT_IssueTask::ClickAchieveItem(index);
}

void MacaoKindFindTask::SetItemCount(int index) {
    if (_itemCounts.size() < _itemNeedCount.size()) _itemCounts.resize(_itemNeedCount.size(), 0);
    int sum = 0;
    for (size_t k = 0; k < _itemNeedCount.size(); ++k) {
        // sum is the first index of kind k. With needs {3, 2}, index 3 fails 3 < 3, sum becomes 3,
        // then 3 < 5 counts it for kind 1.
        if (index < sum + _itemNeedCount[k]) {
            ++_itemCounts[k];
            return;
        }
        sum += _itemNeedCount[k];
    }
}

std::string MacaoKindFindTask::GetCountStr() const {
    std::string text;
    for (size_t k = 0; k < _itemNeedCount.size(); ++k) {
        // A kind without a name or a count still gets its entry, with an empty name or 0.
        const std::string name = k < _chatStrs.size() ? _chatStrs[k] : std::string();
        const int found = k < _itemCounts.size() ? _itemCounts[k] : 0;
        text += "," + PXUtils::AddRichColor(name, kCountColour) +
                PXUtils::AddRichColor(std::to_string(found), kCountColour) + "/" +
                PXUtils::AddRichColor(std::to_string(_itemNeedCount[k]), kCountColour);
    }
    return text;
}

std::string MacaoKindFindTask::GetChatStr() {
    if (!isShowCount) return {};
    return StrCutLine(GetCountStr(), kLineLength);
}
