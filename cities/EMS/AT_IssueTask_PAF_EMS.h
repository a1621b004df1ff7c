#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "level/tasks/AT_IssueTask.h"

class TC_Game2_PingAnFu_EMS;

// The pillar-order giver, who stands in the pillars panel: the accepted tap
// arms the panel (there are no items to find); from the success to the
// taking of the souvenir the panel stays open.
class AT_IssueTask_PAF_EMS : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_PAF_EMS>& f);

    void InitATItem() override;
    void CompleteTask(engine::Vec3 position) override;
    void TaskGot() override;

    engine::Handle<TC_Game2_PingAnFu_EMS> pinganfuComps;
};
