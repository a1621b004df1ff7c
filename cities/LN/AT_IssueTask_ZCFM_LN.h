#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "level/tasks/AT_IssueTask.h"

class BaseGamePanel;

// The balance and row's task: once accepted, its item (item 0) opens panel 4
// (TC_Game5_ZCFM_LN) instead of being found.
class AT_IssueTask_ZCFM_LN : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_ZCFM_LN>& f);

    static constexpr int kGameID = 4;

    void ClickAchieveItem(int index) override;
    // The frame's closing; a panel still open then hears of it
    // (OnTaskTimeOut): its failure pop-up, then it closes.
    void CloseTask() override;

    engine::Handle<BaseGamePanel> tC_Game5_ZCFM_LN;
};
