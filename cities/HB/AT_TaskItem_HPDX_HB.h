#pragma once

#include "engine/content/FieldKinds.h"
#include "level/tasks/AT_TaskItem_Colored.h"

// A person of the chain: its bubble takes the chain's colour while the
// chain points at it, in the middle offset.
class AT_TaskItem_HPDX_HB : public AT_TaskItem_Colored {
public:
    static void Describe(engine::Fields<AT_TaskItem_HPDX_HB>& f);
};
