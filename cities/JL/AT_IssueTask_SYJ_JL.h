#pragma once

#include "engine/content/FieldKinds.h"
#include "level/tasks/AT_IssueTask.h"

// A plain find whose eighth item is the performer in costume: until the
// costume task is done it stays out of the hint glow (it is not in the
// scene yet); InitPeople brings it in.
class AT_IssueTask_SYJ_JL : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_SYJ_JL>& f);

    static constexpr int kPerformerItem = 7;

    // The performer has come: item 7 joins the hint glow (and, while the
    // task runs, its find tap).
    void InitPeople();
};
