/*
 * Gates the way from the bottles panel to the gauges panel and holds this panel open after the win
 * until the souvenir is clicked. Two flags carry the state: isCanOpenNextTC allows the forward
 * button, and isSucGet allows closing. Arming the task wires the bottles through Init; the gauges'
 * result later comes back through GamceTaskSuc or a cleared flag.
 */
#include "cities/HK/TC4_AT3_HK.h"

#include "cities/HK/AT03_NP_HK.h"
#include "cities/HK/HKPanelSteps.h"
#include "cities/HK/TC4_Pingzi_HK.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "foundation/startup/TipsMgr.h"
#include "level/LevelSceneMananger.h"

void TC4_AT3_HK::Describe(engine::Fields<TC4_AT3_HK>& f) {
    using T = TC4_AT3_HK;
    f.Base<BaseGamePanel>();
    f.Field("pingzis", &T::pingzis);
    f.Field("task", &T::task);
    f.Method("Z_ClickNextTC", &T::Z_ClickNextTC);
    f.Method("GameTCFail", &T::GameTCFail);
}

TC4_AT3_HK::TC4_AT3_HK() {
    defaultSlot = kSlot;
}

AT_TaskBase* TC4_AT3_HK::PanelTask() const {
    return task.Get();
}

void TC4_AT3_HK::OnTaskArmed(AT_TaskBase& armed) {
    (void)armed;
    Init();
}

void TC4_AT3_HK::Init() {
    for (auto& h : pingzis)
        if (TC4_Pingzi_HK* bottle = h.Get()) bottle->Init();
}

void TC4_AT3_HK::Z_ClickNextTC() {
    if (!isCanOpenNextTC) return;
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    if (!level) return;
    const std::vector<bool>& finished = level->GetATAchieveIsCompleteInfo();
    // The size test comes first because the list may be too short to hold slot 3; a finished slot
    // leaves the button without effect.
    if (kSlot < static_cast<int>(finished.size()) && finished[kSlot]) return;
    // The gauges are the task's game: not before the giver has given it.
    if (!TaskLive()) return;
    hkpanel::CloseThenOpen(*this, kGaugesGameID);
}

// isSucGet drops before the click action is added, so from here CloseWindow refuses until that
// click sets it again.
void TC4_AT3_HK::GamceTaskSuc() {
    isCanOpenNextTC = false;
    isSucGet = false;
    AT03_NP_HK* t = task.Get();
    AT_CollectElement* souvenir = t ? t->finishElement.Get() : nullptr;
    if (::ElementContent* content = souvenir ? souvenir->ElementContent() : nullptr)
        content->AddL_ClickAction(
            engine::Action::From(engine::Guard(this, [this] { isSucGet = true; })));
}

void TC4_AT3_HK::GameTCFail() {
    isCanOpenNextTC = false;
}

void TC4_AT3_HK::CloseWindow() {
    if (isSucGet) {
        BaseGamePanel::CloseWindow();
        return;
    }
    // Only a closing the player asks for is refused with the toast.
    if (IsOpen()) TipsMgr::Toast(kHeldText, false);
}

QV_COMPONENT(TC4_AT3_HK);
