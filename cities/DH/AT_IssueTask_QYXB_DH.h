#pragma once

#include <array>
#include <string>
#include <vector>

#include "level/tasks/AT_IssueTask.h"

// The sachet giver: three kinds of material, one item each. The request is
// built from four text fragments with a coloured found/needed counter after
// each of the first three, so the player sees which kinds are still missing.
class AT_IssueTask_QYXB_DH : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_QYXB_DH>& f) {
        f.Base<AT_IssueTask>();
        f.Field("info", &AT_IssueTask_QYXB_DH::info);
    }

    void OnTriggerGranted() override;
    // The request carries its own line breaks around the coloured counters,
    // and shows at the middle offset.
    bool CutsTriggerChat() const override { return false; }
    ChatOffset TriggerChatOffset() const override { return ChatOffset::mid; }

    // Counts item `index` (0..2, one per kind) and rebuilds the request.
    void SetTaskInfo(int index);
    // triggerChatStr from the fragments and the three counters.
    void SetStr();

protected:
    // Counts the item by kind; its hint glow stays allowed.
    void OnItemCounted(AT_TaskItem& item, int clickItemIndex) override {
        (void)item;
        SetTaskInfo(clickItemIndex);
    }

public:
    std::array<int, 3> count_ele{0, 0, 0};  // found per kind, this visit
    // Fragments of the request; the texts 0 to 3 once the task starts.
    std::vector<std::string> info;
};
