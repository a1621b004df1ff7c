#pragma once

#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "level/tasks/AT_CountedRequestTask.h"

// Taiwan's item-list requests: the shared counted request, its lines cut
// every 8 counted characters, with the counters updated after the base find
// (its completion check included), then the task's own text flashed on the
// bubble. The counters are `item`, one per kind.
class AT_ItemListTask_TW : public AT_CountedRequestTask {
public:
    static void Describe(engine::Fields<AT_ItemListTask_TW>& f);

    void ClickAchieveItem(int clickItemIndex) override;
    // Counter of item `clickIndex` + 1, the request rebuilt.
    void SetChatStr(int clickIndex) { SetTaskInfo(clickIndex); }

    std::vector<int> item;

protected:
    AT_ItemListTask_TW(int firstText, int lastText, std::vector<int> needed,
                       std::vector<int> itemCounter, std::vector<std::string> defaults);

    int& Counter(int k) override { return item[static_cast<size_t>(k)]; }
    // Items past the mapping count for the kind of its last entry.
    int CounterOfItem(int itemIndex) const override;
    // The base find's own step (the hint glow ends); the counter waits.
    void OnItemCounted(AT_TaskItem& found, int clickItemIndex) override;

private:
    int tailCounter_;
};
