#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "level/tasks/AT_PanelGameTask.h"

class AT_TaskItem_NMG;

// The fish grill's giver: the door beside the grill opens the grill panel
// (gameID 3) at every state of the task; the game starts 2 s after the task
// is triggered. From the last fish to the taking of the souvenir the panel
// cannot be closed (a souvenir the bar refuses frees it).
class AT_IssueTask_XMGB_NMG : public AT_PanelGameTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_XMGB_NMG>& f);

    static constexpr int kGameID = 3;

    void OnStart() override;

    engine::Handle<AT_TaskItem_NMG> door;
    engine::Handle<AT_TaskItem_NMG> oldMan;  // scene dressing; the task leaves it alone
};
