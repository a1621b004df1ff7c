/*
 * Counts finds for requests made of several kinds of item. A tap runs the base find first, then
 * SetChatStr brings the counter up to date and rebuilds the text, and the bubble flashes the
 * result.
 */
#include "cities/TW/AT_ItemListTask_TW.h"

#include <utility>

#include "level/chat/ATTriggerChatModel.h"

void AT_ItemListTask_TW::Describe(engine::Fields<AT_ItemListTask_TW>& f) {
    f.Base<AT_CountedRequestTask>();
}

// needed and itemCounter are handed to the base without a move because the two initialisers after
// it still read them.
AT_ItemListTask_TW::AT_ItemListTask_TW(int firstText, int lastText, std::vector<int> needed,
                                       std::vector<int> itemCounter,
                                       std::vector<std::string> defaults)
    : AT_CountedRequestTask(firstText, lastText, needed, itemCounter, std::move(defaults)),
      item(needed.size(), 0),
      tailCounter_(itemCounter.empty() ? -1 : itemCounter.back()) {}

int AT_ItemListTask_TW::CounterOfItem(int itemIndex) const {
    const int k = AT_CountedRequestTask::CounterOfItem(itemIndex);
    // With slot 10's mapping {0, 1, 2, 2, 3, 4}, item 6 has no entry and so counts for kind 4.
    return k < 0 && itemIndex >= 0 ? tailCounter_ : k;
}

void AT_ItemListTask_TW::OnItemCounted(AT_TaskItem& found, int clickItemIndex) {
    AT_IssueTask::OnItemCounted(found, clickItemIndex);
}

void AT_ItemListTask_TW::ClickAchieveItem(int clickItemIndex) {
    AT_IssueTask::ClickAchieveItem(clickItemIndex);
    SetChatStr(clickItemIndex);
    if (ATTriggerChatModel* bubble = chatModel.Get())
        bubble->FlashChatStr(triggerChatStr, GetChatStr(), false);
}
