#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/tasks/AT_IssueTask.h"

class TC_Game3_LWY_TWG;

// The grid walk's task (slot 14). Its giver is the walker inside the walk's
// panel: an accepted tap starts the panel's opening dialogue instead of a
// giver bubble. exitBtn is the panel's way out while the walk cannot be
// played (the slot was refused, or the souvenir was taken).
class AT_IssueTask_LWY_TWG : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_LWY_TWG>& f);

    static constexpr int kSlot = 14;

    void ClickTriggerEle() override;
    void CompleteTask(engine::Vec3 position) override;
    void TaskGot() override;

    engine::Handle<TC_Game3_LWY_TWG> tC_Game3_LWY_TWG;
    engine::Handle<engine::Node> exitBtn;

private:
    void SetExitShown(bool shown);
};
