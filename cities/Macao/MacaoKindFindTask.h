#pragma once

#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "level/tasks/AT_IssueTask.h"

// A find counted per kind (At_03_Macao, At_05_Macao): the items are ordered
// by kind, _itemNeedCount[k] of kind k; the giver's bubble shows after the
// request ",name found/needed" per kind, each part coloured, cut into lines
// of eight counted characters.
class MacaoKindFindTask : public AT_IssueTask {
public:
    static void Describe(engine::Fields<MacaoKindFindTask>& f);

    static constexpr int kLineLength = 8;

    void InitTask() override;
    void ClickAchieveItem(int index) override;
    std::string GetChatStr() override;

    // Adds one to the kind of item `index`; an index past every kind counts
    // for none.
    void SetItemCount(int index);
    std::string GetCountStr() const;

    std::vector<int> _itemNeedCount;
    std::vector<int> _itemCounts;
    std::vector<std::string> _chatStrs;

protected:
    MacaoKindFindTask(int firstText, std::vector<std::string> names);

private:
    int firstText_;
};
