#pragma once

#include "cities/HK/DayAndNightControl_HK.h"
#include "engine/content/FieldKinds.h"
#include "level/tasks/AT_IssueTask.h"

// The night market (slot 12): a plain find task whose items 0, 3, 4 and 5
// are there only at night, found or not.
class AT12_TMJ_HK : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT12_TMJ_HK>& f);

    void OnStart() override;
    void OnValueChange(DayAndNightControl_HK::DayNightTime state);
};
