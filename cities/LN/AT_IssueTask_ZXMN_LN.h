#pragma once

#include "engine/content/FieldKinds.h"
#include "level/tasks/AT_IssueTask.h"

// The colour outline's task: once accepted, its item (item 0) opens panel 3
// (TC_Game4_ZXMN_LN) instead of being found.
class AT_IssueTask_ZXMN_LN : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_ZXMN_LN>& f);

    static constexpr int kGameID = 3;

    void ClickAchieveItem(int index) override;
};
