#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "level/ElementContent.h"
#include "level/tasks/AT_IssueTask.h"

// The lights: from the grant one light shows at a time, drawn among those
// left; tapping it puts it out and shows another; the last one completes
// the task.
class AT_Issue_TianZhu : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_Issue_TianZhu>& f);

    void InitATItem() override;
    void CloseTask() override;
    void ShowLight();

    std::vector<engine::Handle<::ElementContent>> lights;
    bool isOver = false;

private:
    void TapLight(::ElementContent* light);
};
