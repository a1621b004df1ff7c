#pragma once

#include "engine/content/FieldKinds.h"
#include "level/tasks/AT_TaskBase.h"

// The number grid's task (slot 1, no giver): its panel's solve shows the
// souvenir, which a tap takes.
class AT_Task1_MNH_HRB : public AT_TaskBase {
public:
    static void Describe(engine::Fields<AT_Task1_MNH_HRB>& f);

    static constexpr int kSlot = 1;

    AT_Task1_MNH_HRB() { isShowFinishCount = true; }
};
