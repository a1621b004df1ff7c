#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/tasks/AT_IssueTask.h"

// The mountain (slot 7): a plain find whose scene starts with the figure
// hidden and the mountain shown.
class AT_Task7_BLD_XA : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_Task7_BLD_XA>& f);

    void InitTask() override;

    engine::Handle<engine::Node> sanshengmu;
    engine::Handle<engine::Node> shan;
};
