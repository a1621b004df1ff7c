#pragma once

#include "cities/QH/AT_TaskItem_Talk_QH.h"
#include "engine/content/FieldKinds.h"

// A person of the queue.
class AT_TaskItem_YHTK_QH : public AT_TaskItem_Talk_QH {
public:
    static void Describe(engine::Fields<AT_TaskItem_YHTK_QH>& f);
};
