#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/tasks/AT_IssueTask.h"

// A find task whose pictures fill in one by one, in the order of finding.
class AT_Task2_ZKMB_HRB : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_Task2_ZKMB_HRB>& f);

    void InitTask() override;
    void ClickAchieveItem(int clickItemIndex) override;

    std::vector<engine::Handle<engine::Node>> obj_Weiba;  // one per find
};
