#pragma once

#include "engine/content/FieldKinds.h"
#include "level/tasks/AT_IssueTask.h"

// A plain item task.
class SZ_AT14 : public AT_IssueTask {
public:
    static void Describe(engine::Fields<SZ_AT14>& f);
};
