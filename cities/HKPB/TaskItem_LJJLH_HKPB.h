#pragma once

#include "engine/content/FieldKinds.h"
#include "level/tasks/AT_TaskItem.h"

// A bead of the bead-collecting task; `type` is its kind, 1 or more.
class TaskItem_LJJLH_HKPB : public AT_TaskItem {
public:
    static void Describe(engine::Fields<TaskItem_LJJLH_HKPB>& f);

    int type = 1;
};
