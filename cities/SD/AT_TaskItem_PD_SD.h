#pragma once

#include "engine/content/FieldKinds.h"
#include "level/tasks/AT_TaskItem.h"

// A person of the pair swap: `index` is the place it stands at and moves
// with it.
class AT_TaskItem_PD_SD : public AT_TaskItem {
public:
    static void Describe(engine::Fields<AT_TaskItem_PD_SD>& f);

    int index = 0;
    bool isMan = false;
};
