#pragma once

#include "engine/content/FieldKinds.h"
#include "level/tasks/AT_IssueTask.h"

// A find task whose found items vanish in the same frame, with neither
// name label nor flight.
class AT_Issue_ZhaNangPuLu : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_Issue_ZhaNangPuLu>& f);

    void ClickAchieveItem(int i) override;
};
