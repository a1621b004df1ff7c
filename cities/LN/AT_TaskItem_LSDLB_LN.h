#pragma once

#include "engine/content/FieldKinds.h"
#include "level/tasks/AT_TaskItem.h"

// A priced good of the shopping sum.
class AT_TaskItem_LSDLB_LN : public AT_TaskItem {
public:
    static void Describe(engine::Fields<AT_TaskItem_LSDLB_LN>& f);

    float price = 0;
};
