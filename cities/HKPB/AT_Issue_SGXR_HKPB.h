#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/tasks/AT_IssueTask.h"

// A finding task where each found item, whichever it is, shows the next
// flower picture (children of flower_parent, in order).
class AT_Issue_SGXR_HKPB : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_Issue_SGXR_HKPB>& f);

    void ClickAchieveItem(int i) override;

    engine::Handle<engine::Node> flower_parent;
    int collect_total = 0;
};
