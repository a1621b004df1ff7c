#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/tasks/AT_IssueTask.h"

// The eggs: the frame's find, and each find shows the next egg in the
// list's order, whichever item was found. Finds beyond the eggs show none.
class AT_IssueTask_YW_LN : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_YW_LN>& f);

    void OnCreate() override;
    void InitTask() override;
    void ClickAchieveItem(int index) override;

    std::vector<engine::Handle<engine::Node>> egg;
    int index = 0;  // the next egg
};
