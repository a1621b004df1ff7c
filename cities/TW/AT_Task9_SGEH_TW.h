#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/tasks/AT_IssueTask.h"

// Slot 9: each found item brings out its earring object (hidden at the start).
class AT_Task9_SGEH_TW : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_Task9_SGEH_TW>& f);

    void InitTask() override;
    void ClickAchieveItem(int clickItemIndex) override;

    std::vector<engine::Handle<engine::Node>> erhuan;
};
