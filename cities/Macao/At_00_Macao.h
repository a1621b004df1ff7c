#pragma once

#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "level/tasks/AT_IssueTask.h"

// A find whose items speak first: each find shows the next line of
// _itemChats (in the order of the finds) for 1.5 s beside the item, and the
// item counts once that bubble has faded.
class At_00_Macao : public AT_IssueTask {
public:
    static void Describe(engine::Fields<At_00_Macao>& f);

    static constexpr float kLineSeconds = 1.5f;

    void OnCreate() override;
    void ClickAchieveItem(int index) override;

    std::vector<std::string> _itemChats;
    int _curIndex = -1;
};
