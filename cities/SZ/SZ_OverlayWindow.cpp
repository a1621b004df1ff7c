/*
 * Runs a pop-in window on a popup shell: opening and closing play the shell's animation and switch
 * the jump button, while subclasses supply the task and decide what a win does. The close button
 * and a time-out both end in the virtual ClosePanel, so a subclass's own closing work runs either
 * way. The skip leads through EnterAD to OnViewAdCompleted.
 */
#include "cities/SZ/SZ_OverlayWindow.h"

#include "cities/SZ/SZSteps.h"
#include "engine/core/Guard.h"
#include "level/minigames/PanelSkip.h"
#include "level/minigames/PanelSteps.h"
#include "level/tasks/AT_TaskBase.h"

void SZ_OverlayWindow::Describe(engine::Fields<SZ_OverlayWindow>& f) {
    using T = SZ_OverlayWindow;
    f.Field("jumpGameButton", &T::jumpGameButton);
    f.Field("closeButton", &T::closeButton);
    f.Field("mainObj", &T::mainObj);
    f.Field("maskObj", &T::maskObj);
}

void SZ_OverlayWindow::OnCreate() {
    if (engine::Button* close = closeButton.Get())
        close->ReplaceClickListeners(engine::Guard(this, [this] { ClosePanel(); }));
    if (engine::Button* jump = jumpGameButton.Get())
        jump->ReplaceClickListeners(engine::Guard(this, [this] { JumpGame(); }));
    shell_.Hide();
}

void SZ_OverlayWindow::OpenPanel() {
    FlashJumpButton(true);
    GetNode()->SetActive(true);
    shell_.Open({kPopSeconds, engine::Ease::OutBack});
}

void SZ_OverlayWindow::ClosePanel() {
    FlashJumpButton(false);
    shell_.Close({kPopSeconds, engine::Ease::InBack});
    if (engine::Node* mask = maskObj.Get()) mask->SetActive(false);
}

void SZ_OverlayWindow::OnTaskTimeOut() {
    // A window already closed or closing is left alone, so a time-out neither restarts the
    // animation nor repeats a subclass's closing work.
    if (IsOpen()) ClosePanel();
}

void SZ_OverlayWindow::JumpGame() {
    EnterAD();
}

void SZ_OverlayWindow::EnterAD() {
    engine::Button* jump = jumpGameButton.Get();
    TapSkipButton(
        *this, szsteps::SkipRulesSZ(), panelsteps::SkipAdvID(TaskSlot()),
        jump ? jump->GetNode() : nullptr, [this] { return IsLive() && IsOpen(); },
        [this] { OnViewAdCompleted(true); });
}

void SZ_OverlayWindow::FlashJumpButton(bool isshow) {
    szsteps::FlashJumpButton(jumpGameButton, isshow);
}

int SZ_OverlayWindow::TaskSlot() const {
    const AT_TaskBase* task = WindowTask();
    // Before the first play there is no task, and -1 stands in for the slot.
    return task ? task->achievementID : -1;
}

bool SZ_OverlayWindow::IsLive() const {
    const AT_TaskBase* task = WindowTask();
    return task && task->IsTaskLive();
}
