/*
 * Drives a set of signs that have to be repaired by night. OnValueChange passes the clock state to
 * each sign, and ClickAchieveItem lets the sign handle the tap first and then reads its isDestory
 * to decide whether the find counts. Items of another type are passed over through the null result
 * of Sign.
 */
#include "cities/HK/AT08_SBPK_HK.h"

#include "cities/HK/AT08_TaskItem_SBPK_HK.h"
#include "cities/HK/HKFindSteps.h"
#include "cities/HK/LevelSceneManager_HK.h"
#include "engine/content/ComponentTypes.h"

void AT08_SBPK_HK::Describe(engine::Fields<AT08_SBPK_HK>& f) {
    f.Base<AT_IssueTask>();
}

using DayNightTime = DayAndNightControl_HK::DayNightTime;

AT08_TaskItem_SBPK_HK* AT08_SBPK_HK::Sign(int i) const {
    return dynamic_cast<AT08_TaskItem_SBPK_HK*>(ItemAt(i));
}

void AT08_SBPK_HK::OnStart() {
    AT_IssueTask::OnStart();
    OnValueChange(LevelSceneManager_HK::Subscribe(
        *this, [this](DayNightTime state) { OnValueChange(state); }));
}

void AT08_SBPK_HK::OnValueChange(DayNightTime state) {
    for (int i = 0; i < static_cast<int>(ATelements.size()); ++i)
        if (AT08_TaskItem_SBPK_HK* sign = Sign(i)) sign->OnDayChange(state == DayNightTime::Night);
}

void AT08_SBPK_HK::HideAllEleBox() {
    for (int i = 0; i < static_cast<int>(ATelements.size()); ++i)
        if (AT_TaskItem* item = ItemAt(i))
            if (::ElementContent* c = item->ElementContent()) c->SetBoxState(false);
}

void AT08_SBPK_HK::InitTask() {
    AT_IssueTask::InitTask();
    for (int i = 0; i < static_cast<int>(ATelements.size()); ++i)
        if (AT08_TaskItem_SBPK_HK* sign = Sign(i)) sign->OnRotateAndDestory();
}

void AT08_SBPK_HK::ClickAchieveItem(int clickItemIndex) {
    AT08_TaskItem_SBPK_HK* sign = Sign(clickItemIndex);
    if (!sign || IsTaskOver()) return;
    sign->OnClick();
    // OnClick clears isDestory only at night: a daytime tap on a broken sign straightens it but
    // leaves the flag true, so nothing is counted.
    if (!sign->isDestory) hkfind::Count(*this, clickItemIndex, false);
    CompleteWhenAllFound(clickItemIndex);
}

QV_COMPONENT(AT08_SBPK_HK);
