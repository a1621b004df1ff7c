#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/tasks/AT_PanelGameTask.h"

// The grid walk's task (slot 14). Its giver is the walker inside the walk's
// panel: an accepted tap starts the panel's opening dialogue instead of a
// giver bubble. exitBtn is the panel's way out while the walk cannot be
// played (the slot was refused, or the souvenir was taken). The souvenir
// waits in the walker's reward bubble inside the panel, which stays shut
// until it is taken (a souvenir the bar refuses keeps it shut).
class AT_IssueTask_LWY_TWG : public AT_PanelGameTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_LWY_TWG>& f);

    static constexpr int kSlot = 14;

    AT_IssueTask_LWY_TWG();

    void ClickTriggerEle() override;
    void CompleteTask(engine::Vec3 position) override;
    void TaskGot() override;

    engine::Handle<engine::Node> exitBtn;
};
