#pragma once

#include "engine/content/FieldKinds.h"
#include "level/tasks/AT_PersonChainTask.h"

// The cloth shoes: items 0..4 are five persons in the chain's order
// (AT_TaskItem_LBJBX_BJ), the last the cloth-shoe shop. Each person tapped
// in turn says who the shoes came from and points the hint on to the next;
// a person tapped again repeats the step. The shop completes the task a
// second later. The giver's bubble is cut by the bubble, at the task's own
// chatOffset (the chain's defaults).
class AT_IssueTask_LBJBX_BJ : public AT_PersonChainTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_LBJBX_BJ>& f);

    static constexpr int kPersons = 5;
    static constexpr int kFirstLineText = 707;
    static constexpr float kCompleteDelay = 1.0f;

    AT_IssueTask_LBJBX_BJ();
};
