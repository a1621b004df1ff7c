#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "level/tasks/AT_IssueTask.h"

// Two figures (items 0 and 1) step towards each other, one step a tap;
// after moveCount - 1 steps both shrink away and the task completes.
class AT_Task_16Tigger_SY : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_Task_16Tigger_SY>& f);

    static constexpr float kStepSeconds = 0.2f;
    static constexpr const char* kApartLine = "下次再来让我们团聚把";

    void InitTask() override;
    void ClickAchieveItem(int clickItemIndex) override;
    void TaskEnd() override;

    int moveCount = 5;
    engine::Vec3 step;
    int nowMoveCount = 0;
    bool isMoving[2] = {false, false};
    bool isChatting[2] = {false, false};

private:
    // True when the tap made a step.
    bool Step(int i);
};
