/*
 * Runs a six-plate swap puzzle whose taps are enabled by its task. The level callback records the
 * homes and shuffles, OnTaskArmed enables the plates, and each tap goes through ljsswap::TapPiece
 * with this panel's selection fields. A solve, a skip and a time-out all disable the plates, drop
 * the selection and hide the skip. Only the first two complete the task, the skip by way of the
 * success pop-up.
 */
#include "cities/LJS/TC_Game0_GJT_LJS.h"

#include <utility>

#include "cities/LJS/AT_IssueTask_MDC_LJS.h"
#include "cities/LJS/SwapSteps_LJS.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "level/LevelSceneMananger.h"
#include "level/minigames/DigitWheel.h"
#include "level/minigames/PanelSteps.h"

void TC_Game0_GJT_LJS::Describe(engine::Fields<TC_Game0_GJT_LJS>& f) {
    using T = TC_Game0_GJT_LJS;
    f.Base<BaseGamePanel>();
    f.Field("elementContent_guanjingtai", &T::elementContent_guanjingtai);
    f.Field("sixTran", &T::sixTran);
    f.Field("sixButtons", &T::sixButtons);
    f.Field("skipButton", &T::skipButton);
    f.Field("aT_IssueTask_MDC_LJS", &T::aT_IssueTask_MDC_LJS);
}

TC_Game0_GJT_LJS::TC_Game0_GJT_LJS() {
    defaultSlot = 8;
}

void TC_Game0_GJT_LJS::OnCreate() {
    BaseGamePanel::OnCreate();
    // Each button passes its list index on, so sixButtons and sixTran must be in the same order.
    DigitWheel::BindTurns(sixButtons, this, [this](int i) { Z_ClickPanZi(i); });
    HideSkip();
}

void TC_Game0_GJT_LJS::OnStart() {
    BaseGamePanel::OnStart();
    ljsswap::OpenPanelOnTap(elementContent_guanjingtai.Get(), *this, "观景台");
    // Opening the panel does not unlock the plates; they stay inert until OnTaskArmed.
    SetPlatesInteractable(false);
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    if (!level) return;
    level->AddLevelCommomHandel(engine::Guard(this, [this] {
        // The callback runs on its own later, so it fetches the level again. For a completed slot
        // it leaves sixPos empty and the plates where the scene has them.
        LevelSceneMananger* lv = LevelSceneMananger::Instance();
        if (lv && lv->BaseIDGetAchieveIsComplete(TaskSlot())) return;
        // Homes must be read before the shuffle moves the plates, or the dealt layout would be
        // taken as the solution.
        sixPos = ljsswap::RecordHome(sixTran);
        ljsswap::Shuffle(sixTran, sixPos);
    }));
}

AT_TaskBase* TC_Game0_GJT_LJS::PanelTask() const {
    return aT_IssueTask_MDC_LJS.Get();
}

bool TC_Game0_GJT_LJS::CanSkip() const {
    const AT_IssueTask_MDC_LJS* task = aT_IssueTask_MDC_LJS.Get();
    return task && task->isTriggerTask;
}

void TC_Game0_GJT_LJS::SetPlatesInteractable(bool on) {
    ljsswap::SetInteractable(sixButtons, on);
}

void TC_Game0_GJT_LJS::OnTaskArmed(AT_TaskBase& /*task*/) {
    SetPlatesInteractable(true);
    ShowSkip();
}

void TC_Game0_GJT_LJS::OnTaskTimeOut() {
    SetPlatesInteractable(false);
    // A plate picked before the time-out would stay raised and selected.
    ljsswap::ClearSelection(sixTran, {alreadyOneOnChecked, alreadyOnCheckedIndex}, kRestScale);
    HideSkip();
}

void TC_Game0_GJT_LJS::OpenGameWindow(std::function<void()> action) {
    BaseGamePanel::OpenGameWindow(std::move(action));
    const AT_IssueTask_MDC_LJS* task = aT_IssueTask_MDC_LJS.Get();
    // Before the trigger the panel can be opened to look at, but no skip is offered.
    if (task && task->isTriggerTask) OfferSkip(true);
}

void TC_Game0_GJT_LJS::Z_ClickPanZi(int index) {
    ljsswap::Selection sel{alreadyOneOnChecked, alreadyOnCheckedIndex};
    // A selecting tap can already report a solve: if the shuffle left all plates home, the first
    // tap raises one to 1.3 and returns true, and the clearing below brings it back to 1.05.
    if (!ljsswap::TapPiece(sixTran, sixPos, sel, index, kRestScale)) return;
    // Solved: no plate stays raised over the finished table.
    ljsswap::ClearSelection(sixTran, sel, kRestScale);
    SetPlatesInteractable(false);
    if (AT_IssueTask_MDC_LJS* task = aT_IssueTask_MDC_LJS.Get()) task->CompleteTask({0, 0, 0});
    HideSkip();
}

void TC_Game0_GJT_LJS::SkipGame() {
    HideSkip();
    // Taps are cut off before the pop-up, as the task completes only in its callback and a swap
    // meanwhile would disturb the finished table.
    SetPlatesInteractable(false);
    ljsswap::ClearSelection(sixTran, {alreadyOneOnChecked, alreadyOnCheckedIndex}, kRestScale);
    ljsswap::PutHome(sixTran, sixPos);
    panelsteps::ShowWin(TaskSlot(), engine::Guard(this, [this] {
                            if (AT_IssueTask_MDC_LJS* task = aT_IssueTask_MDC_LJS.Get())
                                task->CompleteTask({0, 0, 0});
                        }));
}

QV_COMPONENT(TC_Game0_GJT_LJS);
