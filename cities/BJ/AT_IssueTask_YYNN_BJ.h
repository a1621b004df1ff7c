#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "level/tasks/AT_IssueTask.h"
#include "level/tasks/AT_TaskItem.h"

// A find task whose every item has a second copy in the scene: when item i
// is found, its copy aT_TaskItems[i] plays the found animation with it.
class AT_IssueTask_YYNN_BJ : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_YYNN_BJ>& f);

    void ClickAchieveItem(int clickItemIndex) override;

    std::vector<engine::Handle<AT_TaskItem>> aT_TaskItems;  // copy of item i
};
