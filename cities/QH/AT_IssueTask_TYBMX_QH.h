#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/tasks/AT_IssueTask.h"

// Slot 1: up to six figures, each turned by taps through its own list of
// directions once the task is given; won when every one faces 7. A finished
// slot 1 also arms the coloured door of slot 2 at the next visit.
class AT_IssueTask_TYBMX_QH : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_TYBMX_QH>& f);

    static constexpr int kSlot = 1;
    // The directions figure i passes through, in order; each holds 7.
    static const std::vector<std::vector<int>> kUsedNums;

    // At load (the city's task manager): figures drawn, or shown solved.
    void InitTYBMX();
    void InitATItem() override;
    void CompleteTask(engine::Vec3 position) override;
    void TaskManualFail() override;
    void JudgeWinAction();

    std::vector<engine::Handle<engine::Node>> models;

private:
    void StopTurning();
    bool judging_ = false;
};
