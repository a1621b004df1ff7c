/*
 * Switches one scene element between a day and a night role. OnDayChange keeps isNight and the
 * picture in step with the scene clock, and OnClickEle reads isNight to choose between the panel
 * and the toast. Subscribing in OnStart makes the element react before the task is given.
 */
#include "cities/HK/AT03_NP_HK.h"

#include "cities/HK/HKPanelSteps.h"
#include "cities/HK/LevelSceneManager_HK.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "foundation/startup/TipsMgr.h"
#include "level/minigames/BaseGamePanel.h"

void AT03_NP_HK::Describe(engine::Fields<AT03_NP_HK>& f) {
    using T = AT03_NP_HK;
    f.Base<AT_IssueTask>();
    f.Field("ele", &T::ele);
    f.Field("render", &T::render);
    f.Field("sps", &T::sps);
    f.Field("tc", &T::tc);
}

using DayNightTime = DayAndNightControl_HK::DayNightTime;

void AT03_NP_HK::OnStart() {
    AT_IssueTask::OnStart();
    if (::ElementContent* e = ele.Get())
        e->SetL_ClickAction(engine::Action::Bind(this, &AT03_NP_HK::OnClickEle));
    OnDayChange(
        LevelSceneManager_HK::Subscribe(*this, [this](DayNightTime state) { OnDayChange(state); }));
}

void AT03_NP_HK::OnDayChange(DayNightTime state) {
    isNight = state == DayNightTime::Night;
    const size_t look = isNight ? 1 : 0;
    // A list without a night picture keeps the current sprite at night: with one entry, look 1
    // fails the size check.
    if (engine::SpriteRenderer* r = render.Get(); r && look < sps.size()) r->sprite = sps[look];
}

void AT03_NP_HK::OnClickEle() {
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    if (!level) return;
    const std::vector<bool>& finished = level->GetATAchieveIsCompleteInfo();
    // A list too short to hold slot 3 counts as unfinished, so the tap goes on.
    if (kSlot < static_cast<int>(finished.size()) && finished[kSlot]) return;
    if (isNight)
        level->Click_OpenGamePanel(kGameID);
    else
        TipsMgr::Toast(kDayText, false);
}

void AT03_NP_HK::TriggerTask() {
    AT_TaskBase::TriggerTask();
    if (BaseGamePanel* panel = tc.Get()) panel->OnTaskArmed(*this);
}

QV_COMPONENT(AT03_NP_HK);
