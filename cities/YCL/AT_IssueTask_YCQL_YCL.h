#pragma once

#include "engine/content/FieldKinds.h"
#include "level/tasks/AT_PersonChainTask.h"

// The chain of secrets: items 0..2 are three people (AT_TaskItem_YCQL_YCL)
// in the chain's order. Each, tapped in turn, tells a secret of the village
// and names who knows the next; a person already told tells nothing new.
// The task completes 2 s after the third secret, so it can still be read.
class AT_IssueTask_YCQL_YCL : public AT_PersonChainTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_YCQL_YCL>& f);

    static constexpr int kFirstSecretText = 842;
    static constexpr float kCompleteDelay = 2.0f;

    AT_IssueTask_YCQL_YCL();
};
