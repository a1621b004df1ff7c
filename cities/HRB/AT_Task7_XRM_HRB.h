#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/tasks/AT_IssueTask.h"

// A find task where each found item shows its own picture.
class AT_Task7_XRM_HRB : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_Task7_XRM_HRB>& f);

    void InitTask() override;
    void ClickAchieveItem(int clickItemIndex) override;

    std::vector<engine::Handle<engine::Node>> obj_body;  // index = task item
};
