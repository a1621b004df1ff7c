#pragma once

#include "engine/content/FieldKinds.h"
#include "level/tasks/AT_IssueTask.h"

// The swap puzzle's giver: each tap that shows the request opens panel 1
// (TC_Game2_ZSH_LN) 3 s later, while the task runs.
class AT_IssueTask_ZSH_LN : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_ZSH_LN>& f);

    static constexpr int kGameID = 1;

    void ClickTriggerEle() override;
};
