#pragma once

#include "engine/content/FieldKinds.h"
#include "level/tasks/AT_IssueTask.h"

// A plain giver find task of the village; the framework's behaviour only.
class AT_IssueTask_ZBB_HGSPB : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_ZBB_HGSPB>& f);
};
