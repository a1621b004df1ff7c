#pragma once

#include "cities/QH/AT_TaskItem_Talk_QH.h"
#include "engine/content/FieldKinds.h"

// A caravan member of the sandstorm story.
class AT_TaskItem_MCZ_QH : public AT_TaskItem_Talk_QH {
public:
    static void Describe(engine::Fields<AT_TaskItem_MCZ_QH>& f);
};
