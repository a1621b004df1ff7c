#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/tasks/AT_IssueTask.h"

// Finds the items; each found item brings out its person (hidden at the
// start of an unfinished task).
class AT_IssueTask_QP_SH : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_QP_SH>& f);

    void InitTask() override;
    void ClickAchieveItem(int clickItemIndex) override;

    std::vector<engine::Handle<engine::Node>> persons;
};
