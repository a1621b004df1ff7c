#pragma once

#include "cities/HK/DayAndNightControl_HK.h"
#include "engine/content/FieldKinds.h"
#include "level/tasks/AT_IssueTask.h"

class AT08_TaskItem_SBPK_HK;

// The broken signs (slot 8): its items are broken signs
// (AT08_TaskItem_SBPK_HK), broken anew on every visit until the task is
// won. A tap straightens a sign; it counts, lit, only when tapped at night.
// Before the task starts no sign takes a tap (the level's load takes their
// boxes away).
class AT08_SBPK_HK : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT08_SBPK_HK>& f);

    void OnStart() override;
    void InitTask() override;
    void ClickAchieveItem(int clickItemIndex) override;

    void OnValueChange(DayAndNightControl_HK::DayNightTime state);
    void HideAllEleBox();

    // Item i as a sign; null for another kind of item.
    AT08_TaskItem_SBPK_HK* Sign(int i) const;
};
