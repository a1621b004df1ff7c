#pragma once

#include "engine/content/FieldKinds.h"
#include "level/tasks/AT_IssueTask.h"

// A plain giver find task under its own name in the scene.
class AT_IssueTask_LTGD_NMG : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_LTGD_NMG>& f);
};
