#pragma once

#include "engine/content/FieldKinds.h"
#include "level/tasks/AT_TaskItem.h"

// A plaque of the pairs puzzle; `index` is its number, 0 to 5.
class AT_TaskItem_ZNBF_TWG : public AT_TaskItem {
public:
    static void Describe(engine::Fields<AT_TaskItem_ZNBF_TWG>& f);

    int index = 0;
};
