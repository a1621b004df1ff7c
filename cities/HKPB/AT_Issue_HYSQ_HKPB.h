#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/tasks/AT_IssueTask.h"

// A plain finding task with a river-god figure that the scene shows on
// demand (ShowRiverGod, bound in the scene).
class AT_Issue_HYSQ_HKPB : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_Issue_HYSQ_HKPB>& f);

    void ShowRiverGod();

    engine::Handle<engine::Node> riverGod;
};
