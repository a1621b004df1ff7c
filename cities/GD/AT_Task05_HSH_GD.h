#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "level/ElementContent.h"
#include "level/tasks/AT_IssueTask.h"

// The road dodge: once accepted, the door element opens panel 4, a car
// steered between three lanes until 15 road pieces have passed.
class AT_Task05_HSH_GD : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_Task05_HSH_GD>& f);

    static constexpr int kGameID = 4;

    void TriggerTask() override;
    void CompleteTask(engine::Vec3 position) override;
    void TaskManualFail() override;
    // Also a time-out: the door stops opening the road.
    void CloseTask() override;

    engine::Handle<ElementContent> element_Door;
};
