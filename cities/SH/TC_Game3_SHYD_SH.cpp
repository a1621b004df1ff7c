/*
 * Each CountReduce call spends a tap, and the one that spends the last asks for a verdict.
 * IsSplitWater waits a moment and passes on to IsGameOver once no drop in splitWater is left;
 * IsGameOver reads the bubbles and the count to choose win, loss or no result yet. gameOver_ is
 * the latch that stops a second verdict, and GameAgain reopens it after a loss.
 */
#include "cities/SH/TC_Game3_SHYD_SH.h"

#include <utility>

#include "cities/SH/AT_IssueTask_SHYD_SH.h"
#include "cities/SH/AT_TaskItem_PaoPao_SH.h"
#include "cities/SH/SHSteps.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/render/Camera.h"
#include "level/NodeSteps.h"
#include "level/minigames/PanelLoseFlow.h"
#include "level/minigames/PanelSteps.h"

void TC_Game3_SHYD_SH::Describe(engine::Fields<TC_Game3_SHYD_SH>& f) {
    using T = TC_Game3_SHYD_SH;
    f.Base<BaseGamePanel>();
    f.Field("btnSpr", &T::btnSpr);
    f.Field("btn", &T::btn);
    f.Field("skipBtn", &T::skipBtn);
    f.Field("aT_TaskItem_PaoPao_SH", &T::aT_TaskItem_PaoPao_SH);
    f.Field("aT_IssueTask_SHYD_SH", &T::aT_IssueTask_SHYD_SH);
    f.Field("countText", &T::countText);
}

TC_Game3_SHYD_SH::TC_Game3_SHYD_SH() {
    defaultSlot = 3;
}

AT_TaskBase* TC_Game3_SHYD_SH::PanelTask() const {
    return aT_IssueTask_SHYD_SH.Get();
}

engine::Node* TC_Game3_SHYD_SH::SkipButton() const {
    engine::Button* b = skipBtn.Get();
    return b ? b->GetNode() : nullptr;
}

void TC_Game3_SHYD_SH::ShowCount() {
    if (engine::Text* t = countText.Get()) t->SetText(std::to_string(count));
}

void TC_Game3_SHYD_SH::ShowDrops(bool shown) {
    for (const auto& h : splitWater)
        if (engine::Node* d = h.Get()) d->SetActive(shown);
}

bool TC_Game3_SHYD_SH::DropsFlying() const {
    for (const auto& h : splitWater)
        if (h.Get()) return true;
    return false;
}

void TC_Game3_SHYD_SH::SetBubbleBoxes(bool on, bool emptyOnly) {
    for (const auto& h : aT_TaskItem_PaoPao_SH)
        if (AT_TaskItem_PaoPao_SH* b = h.Get(); b && (!emptyOnly || b->i == 0)) b->SetBoxState(on);
}

void TC_Game3_SHYD_SH::OpenGameWindow(std::function<void()> action) {
    shsteps::After(*this, kPopSeconds, [this] {
        // The panel may have been closed during the kPopSeconds wait; showing the board then would
        // leave it up without its panel.
        if (!IsOpen()) return;
        // The board stands before the camera, wherever the view rests.
        if (engine::Node* board = btn.Get(); board && engine::Camera::Main()) {
            // Only x and y follow the camera, and the board keeps its own depth: with the camera
            // at (12, 5, -10) and the board at z 3, it lands on (12, 5, 3).
            const engine::Vec3 at = engine::Camera::Main()->GetNode()->Position();
            const engine::Vec3 was = board->Position();
            board->SetPosition({at.x, at.y, was.z});
        }
        nodesteps::SetShown(btn, true);
        ShowCount();
        ShowDrops(true);
    });
    BaseGamePanel::OpenGameWindow(std::move(action));
    OfferSkip(CanSkip());
}

void TC_Game3_SHYD_SH::CloseWindow() {
    // Checked first, so a locked panel keeps its board and drops visible.
    if (IsCloseLocked()) return;
    nodesteps::SetShown(btn, false);
    ShowDrops(false);
    BaseGamePanel::CloseWindow();
}

void TC_Game3_SHYD_SH::CountReduce() {
    --count;
    ShowCount();
    // Starting from 6, five calls stop here; the sixth brings the count to 0, takes the boxes off
    // bubbles whose i is 0 and asks for the verdict.
    if (count >= 1) return;
    SetBubbleBoxes(false, true);
    IsSplitWater();
}

void TC_Game3_SHYD_SH::IsSplitWater() {
    // Drops are looked for after the delay, not at the call. If some still fly, nothing is
    // rescheduled here, so a later call has to ask again.
    shsteps::After(*this, kSettleSeconds, [this] {
        if (!DropsFlying()) IsGameOver();
    });
}

void TC_Game3_SHYD_SH::IsGameOver() {
    if (isOver || gameOver_ || TaskOver()) return;
    // One bubble with i other than 0 rules out a win. Values 0, 0, 2 with count 0 lose at the
    // third bubble; with count 2 the method returns and play continues.
    for (const auto& h : aT_TaskItem_PaoPao_SH) {
        AT_TaskItem_PaoPao_SH* b = h.Get();
        if (!b || b->i == 0) continue;
        if (count > 0) return;  // play goes on
        gameOver_ = true;
        HideSkip();
        ShowPanelLoseFlow(nodesteps::Text(kFailText), kAgainText, TaskSlot(),
                          engine::Guard(this, [this] { GameAgain(); }),
                          engine::Guard(this, [this] { CloseGame(); }));
        return;
    }
    // GameAgain clears gameOver_ but not isOver, so a win stays final while a loss can be followed
    // by a new verdict.
    isOver = true;
    gameOver_ = true;
    HideSkip();
    SetBubbleBoxes(false, false);
    panelsteps::ShowWin(TaskSlot(), engine::Guard(this, [this] {
                            CloseWindow();
                            if (AT_IssueTask_SHYD_SH* t = aT_IssueTask_SHYD_SH.Get())
                                t->CompleteTask({0, 0, 0});
                        }));
}

void TC_Game3_SHYD_SH::GameAgain() {
    if (TaskOver()) return;
    gameOver_ = false;
    for (const auto& h : aT_TaskItem_PaoPao_SH)
        if (AT_TaskItem_PaoPao_SH* b = h.Get()) b->RandomPaoPao();
    count = kTaps;
    ShowCount();
    SetBubbleBoxes(true, false);
    OfferSkip(true, 0);
}

void TC_Game3_SHYD_SH::CloseGame() {
    CloseWindow();
    if (AT_IssueTask_SHYD_SH* t = aT_IssueTask_SHYD_SH.Get()) t->TaskManualFail();
}

// gameOver_ is left alone here, because IsGameOver would otherwise return before reaching the win.
void TC_Game3_SHYD_SH::SkipGame() {
    for (const auto& h : aT_TaskItem_PaoPao_SH)
        if (AT_TaskItem_PaoPao_SH* b = h.Get()) {
            b->SkipPaoPao();
            b->SetBoxState(false);
        }
    HideSkip();
    // With no bubble left to meet, the drops fly to the walls, the last one
    // bringing the win.
    IsSplitWater();
}

void TC_Game3_SHYD_SH::OnTaskTimeOut() {
    // Set before closing, so a check still waiting in IsSplitWater ends without a win or loss
    // panel.
    gameOver_ = true;
    if (IsOpen()) CloseWindow();
}

QV_COMPONENT(TC_Game3_SHYD_SH);
