#pragma once

#include "engine/content/FieldKinds.h"
#include "level/tasks/AT_IssueTask.h"

// A plain Liaoning find task: exactly the frame's.
class AT_IssueTask_ERZTZ_LN : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_ERZTZ_LN>& f);
};
