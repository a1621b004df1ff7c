#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "level/tasks/AT_IssueTask.h"

class AT_TaskItem_NMG;
class TC_Game3_XiaoMengGuBao_NMG;

// The fish grill's giver: the door beside the grill opens the grill panel
// (gameID 3) at every state of the task; the game starts 2 s after the task
// is triggered.
class AT_IssueTask_XMGB_NMG : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_XMGB_NMG>& f);

    static constexpr int kGameID = 3;

    void OnStart() override;
    void ClickTriggerEle() override;
    void TaskGot() override;

    engine::Handle<AT_TaskItem_NMG> door;
    engine::Handle<TC_Game3_XiaoMengGuBao_NMG> tc_comp;
    engine::Handle<AT_TaskItem_NMG> oldMan;  // scene dressing; the task leaves it alone
};
