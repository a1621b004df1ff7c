#include "cities/LJS/TC_Game0_GJT_LJS.h"

#include <utility>

#include "cities/LJS/AT_IssueTask_MDC_LJS.h"
#include "cities/LJS/SwapSteps_LJS.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "level/LevelSceneMananger.h"
#include "level/minigames/DigitWheel.h"
#include "level/minigames/PanelSkip.h"
#include "level/minigames/PanelSteps.h"

void TC_Game0_GJT_LJS::Describe(engine::Fields<TC_Game0_GJT_LJS>& f) {
    using T = TC_Game0_GJT_LJS;
    f.Base<BaseGamePanel>();
    f.Field("elementContent_guanjingtai", &T::elementContent_guanjingtai);
    f.Field("sixTran", &T::sixTran);
    f.Field("sixButtons", &T::sixButtons);
    f.Field("skipButton", &T::skipButton);
    f.Field("aT_IssueTask_MDC_LJS", &T::aT_IssueTask_MDC_LJS);
    f.Method("OnClickSkipButton", &T::OnClickSkipButton);
}

void TC_Game0_GJT_LJS::OnCreate() {
    BaseGamePanel::OnCreate();
    DigitWheel::BindTurns(sixButtons, this, [this](int i) { Z_ClickPanZi(i); });
    if (engine::Node* skip = skipButton.Get()) skip->SetActive(false);
}

void TC_Game0_GJT_LJS::OnStart() {
    BaseGamePanel::OnStart();
    ljsswap::OpenPanelOnTap(elementContent_guanjingtai.Get(), *this, "观景台");
    SetPlatesInteractable(false);
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    if (!level) return;
    level->AddLevelCommomHandel(engine::Guard(this, [this] {
        LevelSceneMananger* lv = LevelSceneMananger::Instance();
        if (lv && lv->BaseIDGetAchieveIsComplete(Slot())) return;
        sixPos = ljsswap::RecordHome(sixTran);
        ljsswap::Shuffle(sixTran, sixPos);
    }));
}

int TC_Game0_GJT_LJS::Slot() const {
    const AT_IssueTask_MDC_LJS* task = aT_IssueTask_MDC_LJS.Get();
    return task ? task->achievementID : 8;
}

void TC_Game0_GJT_LJS::SetPlatesInteractable(bool on) {
    ljsswap::SetInteractable(sixButtons, on);
}

void TC_Game0_GJT_LJS::StartGame() {
    SetPlatesInteractable(true);
    if (engine::Node* skip = skipButton.Get()) skip->SetActive(true);
}

void TC_Game0_GJT_LJS::StopGame() {
    SetPlatesInteractable(false);
    // A plate picked before the time-out would stay raised and selected.
    ljsswap::ClearSelection(sixTran, {alreadyOneOnChecked, alreadyOnCheckedIndex}, kRestScale);
    HideIfShown(skipButton.Get());
}

void TC_Game0_GJT_LJS::OpenGameWindow(std::function<void()> action) {
    BaseGamePanel::OpenGameWindow(std::move(action));
    const AT_IssueTask_MDC_LJS* task = aT_IssueTask_MDC_LJS.Get();
    if (task && task->isTrrggerTask) ShowSkipButtonLater(skipButton.Get());
}

void TC_Game0_GJT_LJS::CloseWindow() {
    BaseGamePanel::CloseWindow();
    HideIfShown(skipButton.Get());
}

void TC_Game0_GJT_LJS::Z_ClickPanZi(int index) {
    ljsswap::Selection sel{alreadyOneOnChecked, alreadyOnCheckedIndex};
    if (!ljsswap::TapPiece(sixTran, sixPos, sel, index, kRestScale)) return;
    // Solved: no plate stays raised over the finished table.
    ljsswap::ClearSelection(sixTran, sel, kRestScale);
    SetPlatesInteractable(false);
    if (AT_IssueTask_MDC_LJS* task = aT_IssueTask_MDC_LJS.Get()) task->CompleteTask({0, 0, 0});
    HideIfShown(skipButton.Get());
}

void TC_Game0_GJT_LJS::OnClickSkipButton() {
    PlayPanelSkipAd(kSkipAdKind, panelsteps::SkipAdvID(Slot()),
                    engine::Guard(this, [this] { SkipGame(); }));
}

void TC_Game0_GJT_LJS::SkipGame() {
    // Solved by taps or timed out while the ad played: nothing left to skip.
    const AT_IssueTask_MDC_LJS* running = aT_IssueTask_MDC_LJS.Get();
    if (!running || !running->isTrrggerTask) return;
    HideIfShown(skipButton.Get());
    SetPlatesInteractable(false);
    ljsswap::ClearSelection(sixTran, {alreadyOneOnChecked, alreadyOnCheckedIndex}, kRestScale);
    ljsswap::PutHome(sixTran, sixPos);
    panelsteps::ShowWin(Slot(), engine::Guard(this, [this] {
                            if (AT_IssueTask_MDC_LJS* task = aT_IssueTask_MDC_LJS.Get())
                                task->CompleteTask({0, 0, 0});
                        }));
}

QV_COMPONENT(TC_Game0_GJT_LJS);
