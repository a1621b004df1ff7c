/*
 * Shows four items of a find task by the scene clock. OnStart applies the current state at once
 * and OnValueChange repeats it at each change; missing items are skipped.
 */
#include "cities/HK/AT12_TMJ_HK.h"

#include "cities/HK/LevelSceneManager_HK.h"
#include "engine/content/ComponentTypes.h"

void AT12_TMJ_HK::Describe(engine::Fields<AT12_TMJ_HK>& f) {
    f.Base<AT_IssueTask>();
}

using DayNightTime = DayAndNightControl_HK::DayNightTime;

void AT12_TMJ_HK::OnStart() {
    AT_IssueTask::OnStart();
    OnValueChange(LevelSceneManager_HK::Subscribe(
        *this, [this](DayNightTime state) { OnValueChange(state); }));
}

void AT12_TMJ_HK::OnValueChange(DayNightTime state) {
    for (int i : {0, 3, 4, 5})
        if (AT_TaskItem* item = ItemAt(i)) item->GetNode()->SetActive(state == DayNightTime::Night);
}

QV_COMPONENT(AT12_TMJ_HK);
