#pragma once

#include "engine/content/FieldKinds.h"
#include "level/tasks/AT_PersonChainTask.h"

// The delivery chain: items 0..5 are six persons in the chain's order
// (AT_TaskItem_BJH_HGSPB). Each person tapped in turn says whom the goods
// went to next and points the hint on; a person tapped again repeats the
// step. The sixth ate the corn, and the task completes 1.5 s after their
// tap. Nothing is counted.
class AT_IssueTask_BJH_New_HGSPB : public AT_PersonChainTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_BJH_New_HGSPB>& f);

    static constexpr int kSlot = 7;
    static constexpr int kPersons = 6;
    static constexpr int kFirstLineText = 902;
    static constexpr float kCompleteDelay = 1.5f;

    AT_IssueTask_BJH_New_HGSPB();
};
