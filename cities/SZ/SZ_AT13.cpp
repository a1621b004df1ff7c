/*
 * Words the count of a find task in which two items make one whole. ClickAchieveItem stores the
 * tapped index before the base class handles the tap, and CountText uses it to mark a half and
 * build the text.
 */
#include "cities/SZ/SZ_AT13.h"

#include "engine/content/ComponentTypes.h"
#include "foundation/PXUtils.h"

void SZ_AT13::Describe(engine::Fields<SZ_AT13>& f) {
    f.Base<AT_IssueTask>();
}

void SZ_AT13::ClickAchieveItem(int clickItemIndex) {
    _clickIndex = clickItemIndex;
    AT_IssueTask::ClickAchieveItem(clickItemIndex);
}

int SZ_AT13::GetClickIndexCount() const {
    return (_clickBridsCount[0] ? 1 : 0) + (_clickBridsCount[1] ? 1 : 0);
}

std::string SZ_AT13::CountText() {
    std::string found = std::to_string(nowCount) + "/";
    if (isShowCount && _clickIndex >= 0) {
        // Halves are marked while the text is built, so it must be built between the taps on the
        // two halves.
        if (_clickIndex == 1 || _clickIndex == 2) _clickBridsCount[_clickIndex - 1] = true;
        const int halves = GetClickIndexCount();
        // With setCount 6, one whole item and one half give nowCount 2 and "1.5/5"; the second
        // half gives 3 and "2/5".
        if (halves > 0) found = std::to_string(nowCount - 1) + (halves == 1 ? ".5/" : "/");
    }
    return found + std::to_string(setCount - 1);
}

std::string SZ_AT13::GetTaskCountInfo(bool /*isAutoAdd*/) {
    return CountText();
}

std::string SZ_AT13::GetChatStr() {
    return PXUtils::AddRichColor(CountText(), "8C1111");
}

QV_COMPONENT(SZ_AT13);
