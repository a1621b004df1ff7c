#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "level/tasks/AT_IssueTask.h"

class BaseGamePanel;

// The bird shooting's giver: each tap that shows the request opens panel 2
// (TC_Game3_JCB_LN) 3 s later, while the task runs. Its giver becomes an
// item of a later task once its souvenir is taken.
class AT_IssueTask_JCB_LN : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_JCB_LN>& f);

    static constexpr int kGameID = 2;

    void ClickTriggerEle() override;
    // The frame's closing; a panel still open then hears of it
    // (OnTaskTimeOut): its failure pop-up, then it closes.
    void CloseTask() override;

    engine::Handle<BaseGamePanel> tC_Game3_JCB_LN;
};
