#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/tasks/AT_IssueTask.h"

// The sand castle: the first item found completes the task, whatever the
// item count, and it drops down onto the shovel.
class AT_Task_8Castle_SY : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_Task_8Castle_SY>& f);

    void ClickAchieveItem(int clickItemIndex) override;
    void CompleteTask(engine::Vec3 completePos) override;

    engine::Handle<engine::Node> trans_chanziPos;  // the shovel
};
