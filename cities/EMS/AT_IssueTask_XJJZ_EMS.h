#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "level/tasks/AT_IssueTask.h"

class TC_Game0_XinJinJieZhi_EMS;

// The window-order giver, who stands in the windows panel: the accepted tap
// arms the panel; from the success to the taking of the souvenir the panel
// stays open.
class AT_IssueTask_XJJZ_EMS : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_XJJZ_EMS>& f);

    void InitATItem() override;
    void CompleteTask(engine::Vec3 position) override;
    void TaskGot() override;

    engine::Handle<TC_Game0_XinJinJieZhi_EMS> xinjinComp;
};
