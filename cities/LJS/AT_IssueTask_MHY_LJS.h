#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "level/tasks/AT_IssueTask.h"
#include "level/tasks/AT_TaskItem.h"

// A find task whose every find also lifts its paired figure (same index),
// which is not counted itself.
class AT_IssueTask_MHY_LJS : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_MHY_LJS>& f);

    void ClickAchieveItem(int clickItemIndex) override;

    std::vector<engine::Handle<AT_TaskItem>> person_wurenji;
};
