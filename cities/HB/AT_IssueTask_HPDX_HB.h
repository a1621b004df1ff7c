#pragma once

#include "engine/content/FieldKinds.h"
#include "level/tasks/AT_PersonChainTask.h"

// The chain of three persons (AT_TaskItem_HPDX_HB, items 0..2 in chain
// order): each one tapped says a line that sends the player on to the next;
// the third completes the task 2 s later. The first two may be asked again
// (the next one is armed again); the last step is taken once.
class AT_IssueTask_HPDX_HB : public AT_PersonChainTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_HPDX_HB>& f);

    static constexpr int kFirstLineText = 1920;
    static constexpr float kCompleteDelay = 2.0f;

    AT_IssueTask_HPDX_HB();
};
